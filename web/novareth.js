// The page's side of the browser build (loaded before the game's own code):
// the canvas, the sound player, the saves in IndexedDB, the figures the
// end-to-end test reads, and the screen shown after EXIT.
Module.novareth = (function () {
  const n = {
    start: performance.now(),
    firstFrameMs: -1,
    deadline: 0,
    frames: 0,
    frameTimes: [],
    wokeAt: 0,
    busyMs: 0,  // the game's own time in frames (drawing, mixing), summed
    busyFrames: 0,
    renderMs: [],
    context: null,
    image: null,
    syncing: false,
    syncAgain: false,
    syncs: 0,
    audio: null,
    mixed: 0,
    played: 0,
    over: false,
  };
  const RING = 32768;  // stereo frames, a power of two
  const ringL = new Float32Array(RING), ringR = new Float32Array(RING);
  let writeAt = 0, readAt = 0, step = 1, phase = 0;

  n.openAudio = function () {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return false;
    try {
      n.audio = new AC({ sampleRate: 44100 });
    } catch (e) {
      n.audio = new AC();
    }
    step = 44100 / n.audio.sampleRate;  // 1 unless the device insists on its own rate
    const node = n.audio.createScriptProcessor(1024, 0, 2);
    node.onaudioprocess = function (ev) {
      const L = ev.outputBuffer.getChannelData(0), R = ev.outputBuffer.getChannelData(1);
      for (let i = 0; i < L.length; i++) {
        if (readAt >= writeAt) {  // ran dry: silence until the game catches up
          L[i] = R[i] = 0;
          continue;
        }
        const at = readAt & (RING - 1);
        L[i] = ringL[at];
        R[i] = ringR[at];
        phase += step;
        while (phase >= 1) {
          phase -= 1;
          readAt++;
          n.played++;
        }
      }
    };
    node.connect(n.audio.destination);
    n.audioNode = node;
    return true;
  };
  // Frames to mix now: the ring is kept about 90 ms ahead of the player.
  n.audioWanted = function () {
    if (!n.audio || n.audio.state !== 'running') return -1;
    const queued = writeAt - readAt;
    const want = 4096 - queued;
    return want > 0 ? Math.min(want, 8192) : 0;
  };
  n.audioPush = function (pcm, frames) {
    for (let i = 0; i < frames; i++) {
      const at = (writeAt + i) & (RING - 1);
      ringL[at] = pcm[2 * i] / 32768;
      ringR[at] = pcm[2 * i + 1] / 32768;
    }
    writeAt += frames;
    n.mixed += frames;
  };
  n.resumeAudio = function () {
    if (n.audio && n.audio.state !== 'running') n.audio.resume();
    const gate = document.getElementById('gate');
    if (gate) gate.hidden = true;
  };

  n.syncSaves = function () {
    if (n.syncing) {
      n.syncAgain = true;
      return;
    }
    n.syncing = true;
    FS.syncfs(false, function (err) {
      n.syncing = false;
      n.syncs++;
      if (err) console.warn('novareth: saves not stored: ' + err);
      if (n.syncAgain) {
        n.syncAgain = false;
        n.syncSaves();
      }
    });
  };

  n.gameOver = function () {
    n.over = true;
    const over = document.getElementById('over');
    if (over) over.hidden = false;
    if (n.audio) n.audio.suspend();
  };

  // Frames a second over the last `seconds` of refreshes.
  n.fps = function (seconds) {
    const t = n.frameTimes;
    if (t.length < 2) return 0;
    const end = t[t.length - 1];
    let i = t.length - 1;
    while (i > 0 && end - t[i - 1] <= seconds * 1000) i--;
    return (t.length - 1 - i) * 1000 / (end - t[i]);
  };
  return n;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The five slots live in Save/, kept in IndexedDB across visits.
  FS.mkdir('/Save');
  FS.mount(IDBFS, {}, '/Save');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('novareth: saves not read: ' + err);
    removeRunDependency('saves');
  });
});
Module.onRuntimeInitialized = function () {
  const n = Module.novareth;
  n.context = Module.canvas.getContext('2d');
  const shown = n.context.putImageData.bind(n.context);
  n.context.putImageData = function (img, x, y) {
    if (n.firstFrameMs < 0) {
      n.firstFrameMs = performance.now() - n.start;
      const loading = document.getElementById('loading');
      if (loading) loading.hidden = true;
    }
    shown(img, x, y);
  };
};
// A tab closed or left: whatever was saved is stored (it already is after
// every save; this is the second chance).
window.addEventListener('pagehide', function () {
  if (Module.calledRun) Module.novareth.syncSaves();
});
