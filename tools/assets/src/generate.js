// Writes every picture and sound of the game into assets/ (see tools/assets/generate).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { makeEmblems } from './emblems.js';
import { makeMaps } from './maps.js';
import { portraitSheet, mapSheet, pictureSheet } from './preview.js';
import { writeFile } from './render.js';
import { writeQrc } from './qrc.js';
import { makeIcons, USED_ICONS } from './icons.js';
import { makeMusic } from './music.js';
import { writeLicences } from './licences.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..', '..');
const assetsDir = path.join(root, 'assets');
const previewDir = path.join(root, 'tools', 'assets', 'preview');
const only = process.argv[2];

function step(name, fn) {
  if (only && only !== name) return undefined;
  const t = Date.now();
  const out = fn();
  console.log(`${name}: done in ${((Date.now() - t) / 1000).toFixed(1)} s`);
  return out;
}

step('realmlings', () => {
  const { report } = makeEmblems(assetsDir);
  const rsvg = report.filter((x) => x.useRsvg).map((x) => x.r.iso2.toUpperCase());
  console.log(`  flags drawn with rsvg-convert (the bundled renderer misses details): ${rsvg.join(', ')}`);
  portraitSheet(path.join(previewDir, 'portraits.png'), assetsDir, (f) => fs.readFileSync(f));
});

step('maps', () => {
  const { results, csv } = makeMaps(assetsDir);
  writeFile(path.join(assetsDir, 'data', 'markers.csv'), csv);
  for (const r of results) {
    const inside = r.placed.filter((p) => p.inside).length;
    const withShape = r.placed.filter((p) => !p.noArea);
    const flat = r.placed.filter((p) => p.noArea).map((p) => p.r.name);
    console.log(`  map ${r.index} ${r.name}: marker centre on own shape ${inside} of the ${withShape.length} realmlings with a shape` +
      (flat.length ? ` (${flat.join(', ')}: shape without area in the data, marker at its location)` : '') +
      (inside < withShape.length ? `; not on it: ${withShape.filter((p) => !p.inside).map((p) => p.r.name).join(', ')}` : ''));
    if (r.index < 6) {
      console.log(`    overlapping pairs: ${r.overlaps.length}${r.overlaps.length ? ' — ' : ''}` +
        r.overlaps.map(([a, b]) => `${a.name}/${b.name}`).join('; '));
    } else {
      console.log(`    overlapping pairs: ${r.overlaps.length} (the World map holds all 195)`);
    }
    mapSheet(path.join(previewDir, `map_${r.index}.png`), fs.readFileSync(path.join(assetsDir, 'maps', `map_${r.index}@2x.png`)),
      r.placed, (id) => fs.readFileSync(path.join(assetsDir, 'realmlings', 'marker', `${String(id).padStart(3, '0')}@2x.png`)));
  }
});

step('icons', () => {
  makeIcons(assetsDir);
  const dirs = ['icons', 'tabs', 'buildings', 'units', 'improvements', 'result', 'credits', 'creator', 'app', 'menu', 'setup', 'battle'];
  const files = dirs.flatMap((d) => fs.readdirSync(path.join(assetsDir, d)).filter((f) => f.endsWith('.png') && !f.includes('@2x'))
    .sort((a, b) => a.localeCompare(b, 'en', { numeric: true })).map((f) => `${d}/${f}`));
  pictureSheet(path.join(previewDir, 'pictures.png'), assetsDir, files, (f) => fs.readFileSync(f), (f) => {
    const png = fs.readFileSync(path.join(assetsDir, f));
    return { w: png.readUInt32BE(16) * 2, h: png.readUInt32BE(20) * 2 };
  });
  writeLicences(path.join(assetsDir, 'LICENSES.md'), USED_ICONS);
  console.log(`  game-icons used: ${[...USED_ICONS].sort().join(', ')}`);
});

step('music', () => {
  const m = makeMusic(assetsDir);
  console.log(`  Main.mp3 ${m.mainSeconds.toFixed(1)} s (jump at the loop seam ${m.mainSeam.toFixed(4)} of full scale), Victory.mp3 ${m.victorySeconds.toFixed(1)} s`);
});

step('qrc', () => {
  console.log(`  assets.qrc lists ${writeQrc(assetsDir)} files`);
});
