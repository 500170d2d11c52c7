// Realmling portraits (84 by 84 on white) and map markers (33 by 33 on transparent): the
// realmling's flag as a rounded emblem with an outline and a light shading.
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { REALMLINGS } from './realmlings.js';
import { renderPixels, renderPng, writePicture, dataUri } from './render.js';

const require = createRequire(import.meta.url);
const flagDir = path.join(path.dirname(require.resolve('flag-icons/package.json')), 'flags', '4x3');

// Flags whose details the bundled renderer is known to miss (their stars); more are found by
// comparing both renderers below.
const ALWAYS_RSVG = new Set(['us', 'tj']);
// Largest 6 by 6 block difference (0..255) above which the two renderers disagree on a detail.
// At the time of writing only the two known flags pass it (49 and 36); the next, Cambodia at
// 22, differs only in anti-aliasing.
const DIFFERENCE_LIMIT = 30;
const RASTER_W = 320;
const RASTER_H = 240;

function flagSvg(iso2) {
  const file = path.join(flagDir, `${iso2}.svg`);
  if (!fs.existsSync(file)) throw new Error(`No flag for ${iso2}`);
  return { file, svg: fs.readFileSync(file, 'utf8') };
}

function rsvgPng(file, w, h) {
  return execFileSync('rsvg-convert', ['-w', String(w), '-h', String(h), '-f', 'png', file]);
}

function pixelsOfPng(png, w, h) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}"><image width="${w}" height="${h}" href="${dataUri('image/png', png)}"/></svg>`;
  return renderPixels(svg, w).pixels;
}

// Mean difference (0..255) between the two renderers' pictures of a flag.
function rendererDifference(file, svg) {
  const w = 120;
  const h = 90;
  const a = renderPixels(svg, w).pixels;
  const b = pixelsOfPng(rsvgPng(file, w, h), w, h);
  // The largest difference over 6 by 6 blocks: a missed star is small but plain.
  let worst = 0;
  const B = 6;
  for (let by = 0; by < h; by += B) for (let bx = 0; bx < w; bx += B) {
    let sum = 0;
    for (let y = by; y < by + B; y++) for (let x = bx; x < bx + B; x++) {
      for (let c = 0; c < 3; c++) { const i = (y * w + x) * 4 + c; sum += Math.abs(a[i] - b[i]); }
    }
    worst = Math.max(worst, sum / (B * B * 3));
  }
  return worst;
}

// The flag as a raster PNG from the renderer that draws it right.
function flagRaster(r, report) {
  const { file, svg } = flagSvg(r.iso2);
  const diff = rendererDifference(file, svg);
  const useRsvg = ALWAYS_RSVG.has(r.iso2) || diff > DIFFERENCE_LIMIT;
  report.push({ r, diff, useRsvg });
  if (useRsvg) return rsvgPng(file, RASTER_W, RASTER_H);
  return renderPng(svg, RASTER_W);
}

// The emblem: a rounded 4:3 flag on white (Nepal's flag leaves the rest of its field open) with
// a soft top light, a thin dark outline and, on the portrait, a small shadow.
function emblemSvg(size, flagPng, withShadow) {
  const pad = size * (withShadow ? 0.07 : 0.02);
  const w = size - 2 * pad;
  const h = w * 0.75;
  const x = pad;
  const y = (size - h) / 2 - (withShadow ? size * 0.02 : 0);
  const rx = size * 0.09;
  const stroke = Math.max(size * 0.022, 0.9);
  const href = dataUri('image/png', flagPng);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">
<defs>
<clipPath id="c"><rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${rx}"/></clipPath>
<linearGradient id="light" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#fff" stop-opacity="0.45"/><stop offset="0.45" stop-color="#fff" stop-opacity="0.08"/>
<stop offset="0.55" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.18"/></linearGradient>
${withShadow ? '<filter id="s" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="' + size * 0.025 + '"/></filter>' : ''}
</defs>
${withShadow ? `<rect x="${x + size * 0.02}" y="${y + size * 0.04}" width="${w}" height="${h}" rx="${rx}" fill="#000" fill-opacity="0.35" filter="url(#s)"/>` : ''}
<g clip-path="url(#c)">
<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="#fff"/>
<image x="${x}" y="${y}" width="${w}" height="${h}" preserveAspectRatio="none" href="${href}"/>
<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="url(#light)"/>
</g>
<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${rx}" fill="none" stroke="#2b2b2b" stroke-opacity="0.85" stroke-width="${stroke}"/>
</svg>`;
}

const withWhite = (svg) => svg.replace(/(<svg[^>]*>)/, '$1<rect width="100%" height="100%" fill="#fff"/>');

export function makeEmblems(assetsDir) {
  const report = [];
  const markers = new Map();
  for (const r of REALMLINGS) {
    const raster = flagRaster(r, report);
    const id = String(r.id).padStart(3, '0');
    writePicture(`${assetsDir}/realmlings/white/${id}.png`, withWhite(emblemSvg(84, raster, true)), 84);
    const marker = emblemSvg(33, raster, false);
    writePicture(`${assetsDir}/realmlings/marker/${id}.png`, marker, 33);
    markers.set(r.id, marker);
  }
  return { report, markers };
}
