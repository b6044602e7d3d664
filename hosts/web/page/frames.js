// What the page knows of the game's frames: when the first one was drawn (milliseconds since
// navigation began) and what each turn of the frame loop cost, for the tests and the benchmark.
// holdAtStep (from the address's holdAt=N, or set later; null for none) stops the game after
// that many director steps, so a picture shows exactly that moment.
Module.tumblerooFrames = (function () {
  var kept = 1200;  // 20 s of turns at 60 per second
  var costs = [];
  var hold = new URLSearchParams(location.search).get('holdAt');
  var frames = {
    holdAtStep: hold !== null && /^\d+$/.test(hold) ? Number(hold) : null,
    firstFrameAt: null,
    turns: 0,
    steps: 0,
    record: function (steps, milliseconds) {
      if (frames.firstFrameAt === null) {
        frames.firstFrameAt = performance.now();
        console.log('tumbleroo: first frame at ' + frames.firstFrameAt.toFixed(1) + ' ms');
      }
      frames.turns += 1;
      frames.steps += steps;
      costs.push(milliseconds);
      if (costs.length > kept) costs.shift();
    },
    // The costs of the turns since the last call (milliseconds each), oldest first.
    takeCosts: function () {
      var taken = costs;
      costs = [];
      return taken;
    },
  };
  return frames;
})();
