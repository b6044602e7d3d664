// What the page knows of the game's frames: when the first one was drawn (milliseconds since
// navigation began) and what each turn of the frame loop cost (its director steps, their events
// included, and the draw), for the tests and the benchmark.
// holdAtStep (from the address's holdAt=N, or set later; null for none) stops the game after
// that many director steps, so a picture shows exactly that moment.
Module.tumblerooFrames = (function () {
  var kept = 1200;  // 20 s of turns at 60 per second
  var recent = [];
  var hold = new URLSearchParams(location.search).get('holdAt');
  var frames = {
    holdAtStep: hold !== null && /^\d+$/.test(hold) ? Number(hold) : null,
    firstFrameAt: null,
    turns: 0,
    steps: 0,
    record: function (steps, stepMilliseconds, drawMilliseconds) {
      if (frames.firstFrameAt === null) {
        frames.firstFrameAt = performance.now();
        console.log('tumbleroo: first frame at ' + frames.firstFrameAt.toFixed(1) + ' ms');
      }
      frames.turns += 1;
      frames.steps += steps;
      recent.push({ ms: stepMilliseconds + drawMilliseconds, steps: steps, stepMs: stepMilliseconds,
                   drawMs: drawMilliseconds });
      if (recent.length > kept) recent.shift();
    },
    // The turns since the last call, oldest first: { ms, steps, stepMs, drawMs } each.
    takeTurns: function () {
      var taken = recent;
      recent = [];
      return taken;
    },
  };
  return frames;
})();
