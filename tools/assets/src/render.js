// One way from SVG to PNG for every picture, so that all of them share the same renderer and
// the same fonts (the fonts come from the pinned npm package, never from the machine).
import { Resvg } from '@resvg/resvg-js';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const fontDir = path.join(path.dirname(require.resolve('dejavu-fonts-ttf/package.json')), 'ttf');
const FONT_FILES = ['DejaVuSerif-Bold.ttf', 'DejaVuSerif.ttf', 'DejaVuSans-Bold.ttf', 'DejaVuSans.ttf']
  .map((f) => path.join(fontDir, f));

function resvgOf(svg, width) {
  return new Resvg(svg, {
    fitTo: { mode: 'width', value: width },
    font: { loadSystemFonts: false, fontFiles: FONT_FILES, defaultFontFamily: 'DejaVu Sans',
      serifFamily: 'DejaVu Serif', sansSerifFamily: 'DejaVu Sans' },
    shapeRendering: 2, textRendering: 1, imageRendering: 0,
  });
}

// PNG bytes of the SVG drawn at the given pixel width.
export function renderPng(svg, width) {
  return resvgOf(svg, width).render().asPng();
}

// Raw RGBA pixels, for measuring.
export function renderPixels(svg, width) {
  const img = resvgOf(svg, width).render();
  return { width: img.width, height: img.height, pixels: img.pixels };
}

export function writeFile(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, data);
}

// A picture and its double-density twin (name@2x.png) from one SVG of the given size.
export function writePicture(file, svg, width) {
  writeFile(file, renderPng(svg, width));
  writeFile(file.replace(/\.png$/, '@2x.png'), renderPng(svg, width * 2));
}

export const dataUri = (mime, buf) => `data:${mime};base64,${Buffer.from(buf).toString('base64')}`;
