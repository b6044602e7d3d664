// A screenshot against its golden picture, decoded and compared inside the browser, with the
// desktop goldens' tolerance: a pixel differs when a channel is more than 24 off, and the
// picture matches while at most 0.5 % of its pixels differ.
const CHANNEL_TOLERANCE = 24;
const DIFFERING_FRACTION = 0.005;

export async function compareWithGolden(browser, picture, golden) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async ([pictureBase64, goldenBase64, tolerance, fraction]) => {
      async function pixels(base64) {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                               { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height);
      }
      const [shot, gold] = [await pixels(pictureBase64), await pixels(goldenBase64)];
      if (shot.width !== gold.width || shot.height !== gold.height) {
        return { matches: false, detail: `${shot.width} x ${shot.height} against ${gold.width} x ${gold.height}` };
      }
      let differing = 0;
      let worst = 0;
      for (let i = 0; i < shot.data.length; i += 4) {
        let off = 0;
        for (let c = 0; c < 3; ++c) off = Math.max(off, Math.abs(shot.data[i + c] - gold.data[i + c]));
        worst = Math.max(worst, off);
        if (off > tolerance) ++differing;
      }
      const share = differing / (shot.width * shot.height);
      return { matches: share <= fraction,
               detail: `${(100 * share).toFixed(3)} % of the pixels differ, worst channel off by ${worst}` };
    }, [picture.toString('base64'), golden.toString('base64'), CHANNEL_TOLERANCE, DIFFERING_FRACTION]);
  } finally {
    await page.close();
  }
}
