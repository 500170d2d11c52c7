// Contact sheets for checking the pictures by eye; they are not shipped with the game.
import { REALMLINGS } from './realmlings.js';
import { renderPng, writeFile, dataUri } from './render.js';

export function portraitSheet(file, assetsDir, readFile) {
  const cols = 15;
  const cell = 100;
  const rows = Math.ceil(REALMLINGS.length / cols);
  let body = '';
  REALMLINGS.forEach((r, i) => {
    const x = (i % cols) * cell;
    const y = Math.floor(i / cols) * (cell + 14);
    const id = String(r.id).padStart(3, '0');
    const png = readFile(`${assetsDir}/realmlings/white/${id}.png`);
    body += `<image x="${x + 8}" y="${y + 4}" width="84" height="84" href="${dataUri('image/png', png)}"/>`;
    body += `<text x="${x + 50}" y="${y + 100}" font-size="9" text-anchor="middle">${r.id} ${r.name.replace(/&/g, '&amp;').slice(0, 20)}</text>`;
  });
  const w = cols * cell;
  const h = rows * (cell + 14);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}"><rect width="100%" height="100%" fill="#fff"/>${body}</svg>`;
  writeFile(file, renderPng(svg, w));
}

// A map at double size with every marker where the game puts it.
export function mapSheet(file, mapPng, placed, markerPngOf) {
  let body = `<image width="1200" height="880" href="${dataUri('image/png', mapPng)}"/>`;
  for (const p of placed) {
    const x = (p.left / 15) * 2;
    const y = (p.top / 15) * 2;
    body += `<image x="${x}" y="${y}" width="66" height="66" href="${dataUri('image/png', markerPngOf(p.r.id))}"/>`;
    body += `<circle cx="${x + 33}" cy="${y + 33}" r="2.5" fill="${p.inside ? '#000' : '#f0f'}"/>`;
  }
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="880">${body}</svg>`;
  writeFile(file, renderPng(svg, 1200));
}

// Every other picture at double density on a checkered ground, in rows.
export function pictureSheet(file, assetsDir, files, readFile, sizeOf) {
  const width = 1500;
  let x = 10;
  let y = 10;
  let rowH = 0;
  let body = '';
  for (const f of files) {
    const { w, h } = sizeOf(f);
    if (x + w > width - 10) { x = 10; y += rowH + 10; rowH = 0; }
    body += `<image x="${x}" y="${y}" width="${w}" height="${h}" href="${dataUri('image/png', readFile(`${assetsDir}/${f.replace(/\.png$/, '@2x.png')}`))}"/>`;
    x += w + 10;
    rowH = Math.max(rowH, h);
  }
  const height = y + rowH + 10;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}"><defs><pattern id="p" width="16" height="16" patternUnits="userSpaceOnUse"><rect width="16" height="16" fill="#bbb"/><rect width="8" height="8" fill="#999"/><rect x="8" y="8" width="8" height="8" fill="#999"/></pattern></defs><rect width="100%" height="100%" fill="url(#p)"/>${body}</svg>`;
  writeFile(file, renderPng(svg, width));
}
