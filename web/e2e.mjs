// The browser build's end-to-end test: the page in headless chromium (the
// system's, driven by playwright-core), served by the caller on BASE_URL.
// usage: node e2e.mjs BASE_URL TITLE_SHOT.png OUT_DIR
// Prints one line per check and the figures; exits 1 on the first failure.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import zlib from 'node:zlib';

const [baseUrl, titleShot, outDir] = process.argv.slice(2);
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// A PNG of 8-bit RGB or RGBA, as the replay tool writes it, to 0xRRGGBB.
function readPng(path) {
  const buf = fs.readFileSync(path);
  let at = 8, w = 0, h = 0, type = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('ascii', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      w = body.readUInt32BE(0); h = body.readUInt32BE(4); type = body[9];
      if (body[8] !== 8 || (type !== 2 && type !== 6)) throw new Error('unsupported PNG');
    } else if (kind === 'IDAT') idat.push(body);
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const bpp = type === 6 ? 4 : 3, stride = w * bpp;
  const px = new Uint8Array(h * stride);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? px[y * stride + x - bpp] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? px[(y - 1) * stride + x - bpp] : 0;
      let v = src[x];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[y * stride + x] = v & 255;
    }
  }
  const out = new Uint32Array(w * h);
  for (let i = 0; i < w * h; i++) out[i] = (px[i * bpp] << 16) | (px[i * bpp + 1] << 8) | px[i * bpp + 2];
  return { w, h, px: out };
}

// The canvas as the game last drew it, 0xRRGGBB.
async function canvasPixels(page) {
  const data = await page.evaluate(() => {
    const c = Module.canvas;
    return { w: c.width, h: c.height, rgba: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data) };
  });
  const out = new Uint32Array(data.w * data.h);
  for (let i = 0; i < out.length; i++) out[i] = (data.rgba[4 * i] << 16) | (data.rgba[4 * i + 1] << 8) | data.rgba[4 * i + 2];
  return { w: data.w, h: data.h, px: out };
}
function differing(a, b) {
  if (a.w !== b.w || a.h !== b.h) return -1;
  let n = 0;
  for (let i = 0; i < a.px.length; i++) if (a.px[i] !== b.px[i]) n++;
  return n;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(120);  // several frames: the game reads held keys once a frame
  await page.keyboard.up(key);
  await sleep(120);
}
async function waitFrames(page, frames, timeoutMs) {
  await page.waitForFunction((f) => Module.novareth && Module.novareth.frames >= f, frames, { timeout: timeoutMs });
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--autoplay-policy=no-user-gesture-required', '--no-sandbox', '--mute-audio'],
});
const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
const page = await context.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });

const figures = {};
try {
  const t0 = Date.now();
  await page.goto(`${baseUrl}/index.html`);
  await waitFrames(page, 1, 30000);
  figures.first_frame_ms = await page.evaluate(() => Math.round(Module.novareth.firstFrameMs));
  figures.first_frame_wall_ms = Date.now() - t0;
  await waitFrames(page, 90, 30000);

  // The title, pixel for pixel as the replay tool shows it.
  const title = await canvasPixels(page);
  const want = readPng(titleShot);
  const diff = differing(title, want);
  await page.screenshot({ path: `${outDir}/web-title.png` });
  check(diff === 0, `title identical to the replay tool's shot at 1x (${diff} pixels differ, canvas ${title.w}x${title.h})`);

  // Steady speed on the title: frames a second over 10 s.
  await page.evaluate(() => { Module.novareth.busyMs = 0; Module.novareth.busyFrames = 0; });
  await sleep(10500);
  figures.title_frame_cost_ms = await page.evaluate(() => Module.novareth.busyMs / Module.novareth.busyFrames);
  figures.fps_10s = await page.evaluate(() => Module.novareth.fps(10));
  check(figures.fps_10s >= 59 && figures.fps_10s <= 61, `59-61 fps over 10 s (${figures.fps_10s.toFixed(2)})`);

  // Sound: the mixer's frames reach the player.
  const a1 = await page.evaluate(() => ({ mixed: Module.novareth.mixed, played: Module.novareth.played }));
  await sleep(1000);
  const a2 = await page.evaluate(() => ({ mixed: Module.novareth.mixed, played: Module.novareth.played,
                                          state: Module.novareth.audio && Module.novareth.audio.state,
                                          renderMs: Module.novareth.renderMs }));
  figures.frames_played_per_s = a2.played - a1.played;
  figures.title_music_render_ms = a2.renderMs.length ? Math.round(a2.renderMs[0]) : -1;
  check(a2.state === 'running' && a2.played - a1.played > 30000 && a2.mixed - a1.mixed > 30000,
        `sound running: ${a2.played - a1.played} frames played, ${a2.mixed - a1.mixed} mixed in 1 s (${a2.state})`);

  // NEW GAME by keys: the picture leaves the title and shows the field.
  await press(page, 'z');
  await sleep(3000);
  await page.evaluate(() => { Module.novareth.busyMs = 0; Module.novareth.busyFrames = 0; });
  await sleep(3000);
  figures.field_frame_cost_ms = await page.evaluate(() => Module.novareth.busyMs / Module.novareth.busyFrames);
  const field = await canvasPixels(page);
  const fromTitle = differing(field, want);
  let colours = new Set();
  for (let i = 0; i < field.px.length; i += 7) colours.add(field.px[i]);
  await page.screenshot({ path: `${outDir}/web-field.png` });
  check(fromTitle > 20000 && colours.size > 8, `NEW GAME reaches the field (${fromTitle} pixels changed, ${colours.size} colours)`);

  // Saves: a slot file written into Save/ is stored by the page within a
  // second, with no word from its writer, and survives a reload. (The save
  // screen itself is not in the game yet; this writes the file the way it
  // will, through the file system.)
  const stamp = `novareth ${Date.now()}`;
  const syncsBefore = await page.evaluate(() => Module.novareth.syncs);
  await page.evaluate((s) => { Module.FS.writeFile('/Save/Save05.dat', s); }, stamp);
  await page.waitForFunction((n) => !Module.novareth.syncing && Module.novareth.syncs > n, syncsBefore, { timeout: 10000 });
  await page.reload();
  await waitFrames(page, 10, 30000);
  const back = await page.evaluate(() => { try { return Module.FS.readFile('/Save/Save05.dat', { encoding: 'utf8' }); } catch (e) { return null; } });
  check(back === stamp, 'a save survives a reload');
  await page.evaluate(() => { Module.FS.unlink('/Save/Save05.dat'); Module._kit_web_saves_written(); });
  await page.waitForFunction(() => !Module.novareth.syncing, null, { timeout: 10000 });

  // EXIT: the cursor to the third line, confirm; the thanks screen shows.
  await waitFrames(page, 60, 30000);
  await press(page, 'ArrowDown');
  await press(page, 'ArrowDown');
  await press(page, 'z');
  await page.waitForFunction(() => Module.novareth.over, null, { timeout: 5000 }).catch(() => {});
  const over = await page.evaluate(() => Module.novareth.over && !document.getElementById('over').hidden);
  await page.screenshot({ path: `${outDir}/web-exit.png` });
  check(over, 'EXIT shows the thanks screen');
} catch (e) {
  check(false, `test stopped: ${e.message}`);
}
check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
figures.bytes = await (async () => {
  const out = {};
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const r = await fetch(`${baseUrl}/${f}`);
    const b = Buffer.from(await r.arrayBuffer());
    out[f] = { raw: b.length, gzip: zlib.gzipSync(b, { level: 9 }).length };
  }
  return out;
})();
console.log('figures ' + JSON.stringify(figures));
await browser.close();
process.exit(failures.length ? 1 : 0);
