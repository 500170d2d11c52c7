// Icons and pictures of the game, in one style: game-icons.net glyphs on warm, softly lit
// tiles and cards, small icons as coloured glyphs with a dark outline, titles in DejaVu Serif.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { writePicture, writeFile } from './render.js';
import { worldLandPath } from './maps.js';

const require = createRequire(import.meta.url);
const ICONS = JSON.parse(fs.readFileSync(require.resolve('@iconify-json/game-icons/icons.json')));
export const USED_ICONS = new Set();

function body(name) {
  const icon = ICONS.icons[name];
  if (!icon) throw new Error(`No game icon named ${name}`);
  USED_ICONS.add(name);
  return icon.body;
}

const PALETTE = {
  ink: '#2d2418', gold: '#e0b64a', goldDark: '#8a6420', parchment: '#f3e6c4', parchmentDark: '#d8c089',
};

let uid = 0;
const nextId = (p) => `${p}${++uid}`;

// A glyph filling the square (x, y, size), in a flat colour or a top-to-bottom gradient, with an
// optional outline drawn beneath it.
function glyph(name, x, y, size, { fill = '#fff', fill2 = null, outline = null, outlineWidth = 36, shadow = false } = {}) {
  const s = size / 512;
  let defs = '';
  let paint = fill;
  if (fill2) {
    const id = nextId('g');
    defs += `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${fill}"/><stop offset="1" stop-color="${fill2}"/></linearGradient>`;
    paint = `url(#${id})`;
  }
  const b = body(name);
  const painted = b.replace(/fill="currentColor"/g, `fill="${paint}"`);
  let out = '';
  if (shadow) {
    const id = nextId('s');
    defs += `<filter id="${id}" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>`;
    out += `<g transform="translate(${x} ${y + size * 0.03}) scale(${s})" filter="url(#${id})" opacity="0.55">${b.replace(/fill="currentColor"/g, 'fill="#000"')}</g>`;
  }
  if (outline) {
    out += `<g transform="translate(${x} ${y}) scale(${s})" stroke="${outline}" stroke-width="${outlineWidth}" stroke-linejoin="round">${b.replace(/fill="currentColor"/g, `fill="${outline}"`)}</g>`;
  }
  out += `<g transform="translate(${x} ${y}) scale(${s})">${painted}</g>`;
  return { defs, out };
}

const svgDoc = (w, h, defs, content) => `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs>${defs}</defs>${content}</svg>`;

function smallIcon(name, colour, colour2, size = 16) {
  // Outline proportionally thicker at 16 pixels so the glyph stays readable.
  const g = glyph(name, size * 0.06, size * 0.06, size * 0.88, { fill: colour, fill2: colour2, outline: PALETTE.ink, outlineWidth: size <= 16 ? 48 : 34 });
  return svgDoc(size, size, g.defs, g.out);
}

// A rounded tile with a gradient, a light top edge and a white glyph.
function tile(name, w, h, c1, c2, { radius = 0.16, glyphScale = 0.7, border = PALETTE.ink } = {}) {
  const id = nextId('t');
  const hi = nextId('h');
  const r = Math.min(w, h) * radius;
  const size = Math.min(w, h) * glyphScale;
  const g = glyph(name, (w - size) / 2, (h - size) / 2, size, { fill: '#fffdf6', fill2: '#f1e3c0', shadow: true });
  const defs = `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${c1}"/><stop offset="1" stop-color="${c2}"/></linearGradient>
<linearGradient id="${hi}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.35"/><stop offset="0.5" stop-color="#fff" stop-opacity="0"/></linearGradient>${g.defs}`;
  const sw = Math.max(1, Math.min(w, h) * 0.03);
  const content = `<rect x="${sw / 2}" y="${sw / 2}" width="${w - sw}" height="${h - sw}" rx="${r}" fill="url(#${id})"/>
<rect x="${sw * 1.5}" y="${sw * 1.5}" width="${w - sw * 3}" height="${(h - sw * 3) * 0.5}" rx="${r * 0.8}" fill="url(#${hi})"/>
${g.out}
<rect x="${sw / 2}" y="${sw / 2}" width="${w - sw}" height="${h - sw}" rx="${r}" fill="none" stroke="${border}" stroke-width="${sw}"/>`;
  return svgDoc(w, h, defs, content);
}

// An improvement card: a framed card with a gold inner border; the glyph stands on a medallion.
function card(name, w, h, c1, c2, symbol = null) {
  const id = nextId('c');
  const med = nextId('m');
  const defs0 = `<linearGradient id="${id}" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="${c1}"/><stop offset="1" stop-color="${c2}"/></linearGradient>
<radialGradient id="${med}" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="#fff" stop-opacity="0.28"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>`;
  const size = w * 0.66;
  const gx = (w - size) / 2;
  const gy = (h - size) / 2;
  let inner;
  let defs = defs0;
  if (symbol) {
    inner = `<g transform="translate(${gx} ${gy}) scale(${size / 100})">${symbol}</g>`;
  } else {
    const g = glyph(name, gx, gy, size, { fill: '#fffaf0', fill2: '#f0d690', shadow: true });
    defs += g.defs;
    inner = g.out;
  }
  const content = `<rect x="1" y="1" width="${w - 2}" height="${h - 2}" rx="8" fill="url(#${id})" stroke="${PALETTE.ink}" stroke-width="2"/>
<rect x="5" y="5" width="${w - 10}" height="${h - 10}" rx="5" fill="none" stroke="${PALETTE.gold}" stroke-width="1.5" stroke-opacity="0.9"/>
<circle cx="${w / 2}" cy="${h / 2}" r="${w * 0.4}" fill="url(#${med})"/>
${inner}`;
  return svgDoc(w, h, defs, content);
}

// Religion symbols drawn here in plain geometry (100 by 100 box), white with a soft edge.
const SYMBOL_STYLE = 'fill="#fffaf0" stroke="#3b2d16" stroke-width="2.5" stroke-linejoin="round"';
function starPoints(cx, cy, outer, inner, n, rot = -90) {
  const pts = [];
  for (let i = 0; i < n * 2; i++) {
    const a = ((rot + (i * 180) / n) * Math.PI) / 180;
    const r = i % 2 ? inner : outer;
    pts.push(`${(cx + r * Math.cos(a)).toFixed(2)},${(cy + r * Math.sin(a)).toFixed(2)}`);
  }
  return pts.join(' ');
}
const RELIGION_SYMBOLS = [
  // Christian: a Latin cross
  `<path ${SYMBOL_STYLE} d="M42 8h16v22h20v16H58v46H42V46H22V30h20z"/>`,
  // Islamic: crescent and star
  `<path ${SYMBOL_STYLE} d="M62 14a38 38 0 1 0 0 72a30 30 0 1 1 0-72z"/><polygon ${SYMBOL_STYLE} points="${starPoints(70, 50, 15, 6, 5, -90)}"/>`,
  // Jewish: the six-pointed star of two interlaced triangles
  `<polygon fill="none" stroke="#3b2d16" stroke-width="11" stroke-linejoin="round" points="50,10 85,70 15,70"/><polygon fill="none" stroke="#3b2d16" stroke-width="11" stroke-linejoin="round" points="50,90 15,30 85,30"/><polygon fill="none" stroke="#fffaf0" stroke-width="6" stroke-linejoin="round" points="50,10 85,70 15,70"/><polygon fill="none" stroke="#fffaf0" stroke-width="6" stroke-linejoin="round" points="50,90 15,30 85,30"/>`,
  // Buddhist: the eight-spoked wheel
  (() => {
    let s = `<circle cx="50" cy="50" r="36" fill="none" stroke="#3b2d16" stroke-width="11"/><circle cx="50" cy="50" r="36" fill="none" stroke="#fffaf0" stroke-width="6"/>`;
    for (let i = 0; i < 8; i++) {
      const a = (i * Math.PI) / 4;
      const x1 = 50 + 10 * Math.cos(a); const y1 = 50 + 10 * Math.sin(a);
      const x2 = 50 + 46 * Math.cos(a); const y2 = 50 + 46 * Math.sin(a);
      s += `<line x1="${x1.toFixed(2)}" y1="${y1.toFixed(2)}" x2="${x2.toFixed(2)}" y2="${y2.toFixed(2)}" stroke="#3b2d16" stroke-width="8" stroke-linecap="round"/><line x1="${x1.toFixed(2)}" y1="${y1.toFixed(2)}" x2="${x2.toFixed(2)}" y2="${y2.toFixed(2)}" stroke="#fffaf0" stroke-width="4" stroke-linecap="round"/>`;
    }
    return s + `<circle cx="50" cy="50" r="10" ${SYMBOL_STYLE}/>`;
  })(),
  null,  // Hindu: the lotus, from the icon set
  null,  // Pagan: the oak, from the icon set
  null,  // Atheist: the atom, from the icon set
];

function textBanner(w, h, text, { size, c1, c2, fill = PALETTE.gold, icon = null, align = 'middle', serif = true } = {}) {
  const id = nextId('b');
  let defs = `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${c1}"/><stop offset="1" stop-color="${c2}"/></linearGradient>`;
  let content = `<rect x="1" y="1" width="${w - 2}" height="${h - 2}" rx="${Math.min(10, h / 4)}" fill="url(#${id})" stroke="${PALETTE.ink}" stroke-width="2"/>
<rect x="4" y="4" width="${w - 8}" height="${h - 8}" rx="${Math.min(8, h / 5)}" fill="none" stroke="${PALETTE.gold}" stroke-opacity="0.8" stroke-width="1"/>`;
  let tx = w / 2;
  if (icon) {
    const isz = h * 0.7;
    const g = glyph(icon, h * 0.2, (h - isz) / 2, isz, { fill: PALETTE.gold, fill2: '#b88a2a', outline: PALETTE.ink, outlineWidth: 24 });
    defs += g.defs;
    content += g.out;
    tx = align === 'middle' ? (w + h * 0.9) / 2 : h * 1.05;
  }
  content += titleText(tx, h / 2 + size * 0.36, text, size, fill, align === 'middle' ? 'middle' : 'start', serif);
  return svgDoc(w, h, defs, content);
}

function titleText(x, y, text, size, fill, anchor = 'middle', serif = true) {
  const family = serif ? 'DejaVu Serif' : 'DejaVu Sans';
  return `<text x="${x}" y="${y}" font-family="${family}" font-weight="bold" font-size="${size}" text-anchor="${anchor}" fill="${PALETTE.ink}" stroke="${PALETTE.ink}" stroke-width="${size * 0.14}" stroke-linejoin="round">${text}</text>
<text x="${x}" y="${y}" font-family="${family}" font-weight="bold" font-size="${size}" text-anchor="${anchor}" fill="${fill}">${text}</text>`;
}

function worldBackground(w, h, { sea1, sea2, land, graticule, vignette }) {
  const world = worldLandPath(w, h, 6);
  const s = nextId('sea');
  const v = nextId('v');
  const defs = `<radialGradient id="${s}" cx="50%" cy="45%" r="70%"><stop offset="0" stop-color="${sea1}"/><stop offset="1" stop-color="${sea2}"/></radialGradient>
<radialGradient id="${v}" cx="50%" cy="50%" r="75%"><stop offset="0.55" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="${vignette}"/></radialGradient>`;
  const content = `<rect width="${w}" height="${h}" fill="${sea2}"/>
<path d="${world.sphere}" fill="url(#${s})"/>
<path d="${world.graticule}" fill="none" stroke="${graticule}" stroke-width="0.6" stroke-opacity="0.6"/>
<path d="${world.land}" fill="${land}" stroke="${PALETTE.ink}" stroke-opacity="0.45" stroke-width="0.6"/>
<path d="${world.sphere}" fill="none" stroke="${PALETTE.goldDark}" stroke-width="1.2"/>
<rect width="${w}" height="${h}" fill="url(#${v})"/>`;
  return { defs, content };
}

// The SVG copy goes without the blurred shadow: Qt's SVG renderer draws no filters.
function appIconSvg(shadow = true) {
  const g = glyph('earth-africa-europe', 64, 70, 128, { fill: '#eaf4ff', fill2: '#9cc7dc', shadow });
  const c = glyph('crown', 88, 14, 80, { fill: PALETTE.gold, fill2: '#b88a2a', outline: PALETTE.ink, outlineWidth: 30 });
  const defs = `<linearGradient id="shield" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2f5f86"/><stop offset="1" stop-color="#173650"/></linearGradient>${g.defs}${c.defs}`;
  const content = `<path d="M128 40 L212 64 C212 150 180 206 128 236 C76 206 44 150 44 64 Z" fill="url(#shield)" stroke="${PALETTE.gold}" stroke-width="10" stroke-linejoin="round"/>
<path d="M128 40 L212 64 C212 150 180 206 128 236 C76 206 44 150 44 64 Z" fill="none" stroke="${PALETTE.ink}" stroke-width="3" stroke-linejoin="round"/>
${g.out}${c.out}`;
  return svgDoc(256, 256, defs, content);
}

export function makeIcons(dir) {
  const pic = (file, svg, w) => writePicture(`${dir}/${file}`, svg, w);

  const RESOURCES = [  // ResourceIndex order
    ['two-coins', '#ffe27a', '#d9a21c'], ['wood-pile', '#d9a066', '#8a5a2b'], ['wheat', '#f6df7a', '#c9a227'],
    ['person', '#f2c6a0', '#c98a5b'], ['processor', '#9fd7f0', '#3f8fbf'], ['gears', '#c9ced6', '#6d7784'],
    ['drama-masks', '#e6a6ff', '#9b4fc2'], ['heart-plus', '#ff9a9a', '#d23b3b'], ['sprout', '#a8e07a', '#4f9a2e'],
    ['sun', '#fff08a', '#f0a020'],
  ];
  RESOURCES.forEach(([name, a, b], i) => {
    pic(`icons/resource_${i}.png`, smallIcon(name, a, b, 16), 16);
    pic(`icons/resource_${i}_32.png`, smallIcon(name, a, b, 32), 32);
  });

  const BUILDINGS = ['barn', 'hospital-cross', 'graduate-cap', 'capitol', 'factory', 'test-tubes'];
  BUILDINGS.forEach((name, k) => pic(`buildings/building_${k}.png`, tile(name, 64, 64, '#5d8a4a', '#2f5326'), 64));
  const UNITS = ['brodie-helmet', 'anchor', 'military-fort', 'jet-fighter'];
  UNITS.forEach((name, k) => pic(`units/unit_${k}.png`, tile(name, 64, 64, '#8a4a3a', '#4f2219'), 64));

  const TABS = [['hammer-nails', '#e8c07a', '#a8742a'], ['factory-arm', '#c9ced6', '#6d7784'], ['vote', '#9fd7f0', '#3f8fbf'],
    ['upgrade', '#a8e07a', '#4f9a2e'], ['crossed-swords', '#e6e6e6', '#8d8d8d'], ['podium', '#ffe27a', '#d9a21c'],
    ['treasure-map', '#f3e6c4', '#c9a86a']];
  TABS.forEach(([name, a, b], i) => pic(`tabs/tab_${i + 1}.png`, smallIcon(name, a, b, 16), 16));

  pic('icons/yes.png', smallIcon('check-mark', '#8be06a', '#2f9a2e', 16), 16);
  pic('icons/no.png', smallIcon('cancel', '#ff8a7a', '#c82a2a', 16), 16);
  pic('icons/points.png', smallIcon('star-medal', '#ffe27a', '#d9a21c', 16), 16);
  pic('icons/esteem.png', smallIcon('laurels', '#a8e07a', '#4f9a2e', 16), 16);

  const REGION_IMPROVEMENTS = ['biceps', 'pirate-flag', 'corn', 'oil-pump', 'spartan-helmet', 'island',
    'cut-diamond', 'shopping-bag', 'stairs-goal', 'meeple-group', 'party-flags', 'palm-tree'];
  REGION_IMPROVEMENTS.forEach((name, i) => pic(`improvements/region_${i + 1}.png`, card(name, 99, 114, '#b5773a', '#5e3515'), 99));
  const RELIGION_ICONS = [null, null, null, null, 'lotus-flower', 'oak', 'atom'];
  RELIGION_ICONS.forEach((name, i) => pic(`improvements/religion_${i + 1}.png`,
    card(name, 102, 117, '#3e5a9a', '#1c2a52', RELIGION_SYMBOLS[i]), 102));
  const FIXED = ['party-popper', 'syringe', 'rolling-suitcase', 'fishing-boat', 'trade', 'crown-coin'];
  FIXED.forEach((name, i) => pic(`improvements/fixed_${i + 1}.png`, card(name, 99, 114, '#4f8a5a', '#1f4a2a'), 99));

  // The result screen.
  const result = (icon, text, c1, c2, fill) => {
    const g = glyph(icon, 14, 22, 96, { fill, fill2: '#8a6420', outline: PALETTE.ink, outlineWidth: 26, shadow: true });
    const id = nextId('r');
    const defs = `<linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${c1}"/><stop offset="1" stop-color="${c2}"/></linearGradient>${g.defs}`;
    return svgDoc(297, 139, defs, `<rect x="1" y="1" width="295" height="137" rx="12" fill="url(#${id})" stroke="${PALETTE.ink}" stroke-width="2"/>
<rect x="6" y="6" width="285" height="127" rx="9" fill="none" stroke="${PALETTE.gold}" stroke-width="1.5"/>${g.out}${titleText(203, 84, text, 38, fill)}`);
  };
  pic('result/victory.png', result('trophy-cup', 'Victory!', '#3f6d3a', '#1b3318', '#ffe27a'), 297);
  pic('result/defeat.png', result('broken-shield', 'Defeat', '#6d3a3a', '#2e1414', '#e6c7b8'), 297);

  // Main menu, setup window and credits.
  const menuBg = worldBackground(721, 399, { sea1: '#2f5f86', sea2: '#142a3d', land: '#d9c38a', graticule: '#7fa6c4', vignette: 0.55 });
  pic('menu/background.png', svgDoc(721, 399, menuBg.defs, menuBg.content), 721);
  pic('menu/title.png', svgDoc(420, 80, '', titleText(210, 62, 'Velmora', 60, PALETTE.gold)), 420);
  pic('menu/banner.png', textBanner(715, 60, 'Lead your realm to glory', { size: 26, c1: '#3a2c18', c2: '#1d150a', icon: 'laurels' }), 715);
  const setupBg = worldBackground(689, 433, { sea1: '#f6ecd2', sea2: '#dcc793', land: '#c9b079', graticule: '#b89a5a', vignette: 0.25 });
  pic('setup/background.png', svgDoc(689, 433, setupBg.defs, setupBg.content), 689);

  pic('credits/logo.png', appIconSvg(), 72);
  pic('credits/donate.png', textBanner(140, 50, 'Donate', { size: 20, c1: '#4f8a5a', c2: '#1f4a2a', icon: 'two-coins', align: 'start' }), 140);
  pic('credits/banner.png', textBanner(313, 60, 'Icons: game-icons.net', { size: 19, c1: '#3a2c18', c2: '#1d150a', icon: 'treasure-map', serif: false }), 313);

  // The realmling creator.
  const placeholder = (white) => {
    const g = glyph('photo-camera', 44, 14, 49, { fill: '#9a8a6a', fill2: '#6d5d3d' });
    return svgDoc(137, 113, g.defs, `${white ? '<rect width="137" height="113" fill="#fff"/>' : ''}
<rect x="3" y="3" width="131" height="107" rx="8" fill="${white ? '#fbf7ec' : '#fff'}" fill-opacity="${white ? 1 : 0.35}" stroke="#8a7a55" stroke-width="2" stroke-dasharray="7 5"/>
${g.out}
<text x="68.5" y="82" font-family="DejaVu Sans" font-size="11" font-weight="bold" text-anchor="middle" fill="#5d4d2d">Click to choose</text>
<text x="68.5" y="97" font-family="DejaVu Sans" font-size="11" font-weight="bold" text-anchor="middle" fill="#5d4d2d">a picture</text>`);
  };
  pic('creator/placeholder_white.png', placeholder(true), 137);
  pic('creator/placeholder_transparent.png', placeholder(false), 137);
  pic('creator/social_banner.png', textBanner(120, 24, 'Social page', { size: 11, c1: '#2f5f86', c2: '#173650', icon: 'globe', serif: false, align: 'start', fill: '#fff' }), 120);

  // The battle window: a field under a dusk sky.
  {
    const g = glyph('crossed-swords', 246, 40, 100, { fill: '#fff', outline: null });
    const defs = `<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2b3f63"/><stop offset="0.6" stop-color="#c9825a"/><stop offset="1" stop-color="#f0c27a"/></linearGradient>
<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5d6b3a"/><stop offset="1" stop-color="#2f3a1c"/></linearGradient>${g.defs}`;
    pic('battle/background.png', svgDoc(593, 265, defs, `<rect width="593" height="265" fill="url(#sky)"/>
<path d="M0 170 C90 130 160 150 240 135 C330 118 420 150 593 128 L593 265 L0 265 Z" fill="#47503a" opacity="0.8"/>
<path d="M0 200 C120 175 230 195 330 182 C430 170 520 190 593 178 L593 265 L0 265 Z" fill="url(#ground)"/>
<g opacity="0.18">${g.out}</g>`), 593);
  }

  // The program's icon, also as SVG.
  pic('app/icon.png', appIconSvg(), 256);
  writeFile(`${dir}/app/icon.svg`, `${appIconSvg(false)}\n`);
}
