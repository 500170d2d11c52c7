// The seven maps (MapIndex order) and where each realmling's marker stands on them.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import * as topojson from 'topojson-client';
import * as d3 from 'd3-geo';
import * as d3p from 'd3-geo-projection';
import polylabel from 'polylabel';
import { REALMLINGS, REGIONS } from './realmlings.js';
import { renderPixels, writePicture } from './render.js';

const require = createRequire(import.meta.url);
const W = 600;
const H = 440;
const MARKER = 33;  // pixels; 495 twips
const TWIPS = 15;
const WORLD = 6;

export const COLOURS = {
  sea: '#9cc7dc', seaDeep: '#7fb2cc', own: '#ecdcae', other: '#d5d2c6', neutral: '#d5d2c6',
  border: '#8c7a52', otherBorder: '#a8a393', coast: '#4f7488',
};

// A few three-point slivers in the data (around the Maldives) wind the wrong way round; drawn,
// each would cover the whole globe, so they are left out.
function withoutSlivers(feature) {
  const g = feature.geometry;
  if (!g || g.type !== 'MultiPolygon') return feature;
  const kept = g.coordinates.filter((poly) => d3.geoArea({ type: 'Polygon', coordinates: poly }) < 2 * Math.PI);
  return { ...feature, geometry: { type: 'MultiPolygon', coordinates: kept } };
}

function loadAtlas() {
  const topo = JSON.parse(fs.readFileSync(require.resolve('world-atlas/countries-10m.json')));
  const landTopo = JSON.parse(fs.readFileSync(require.resolve('world-atlas/land-10m.json')));
  const countries = topojson.feature(topo, topo.objects.countries).features.map(withoutSlivers);
  const land = topojson.feature(landTopo, landTopo.objects.land).features.map(withoutSlivers)[0];
  const byNumeric = new Map();
  // Some codes name more than one shape (Australia and its Ashmore and Cartier Islands share
  // 036): the realmling owns all of them.
  const polygons = (g) => (g.type === 'Polygon' ? [g.coordinates] : g.coordinates);
  for (const f of countries) {
    if (f.id === undefined) continue;
    const known = byNumeric.get(f.id);
    byNumeric.set(f.id, !known ? f : { type: 'Feature', id: f.id, properties: known.properties,
      geometry: { type: 'MultiPolygon', coordinates: [...polygons(known.geometry), ...polygons(f.geometry)] } });
  }
  return { topo, countries, land, byNumeric };
}

const pts = (list) => ({ type: 'MultiPoint', coordinates: list });
const inset = [[8, 8], [W - 8, H - 8]];

// Each region gets the projection that fills the frame with its own realmlings.
function projectionFor(index, ownFeatures) {
  switch (index) {
    case 0: return d3.geoAzimuthalEqualArea().rotate([-17, -2])
      .fitExtent(inset, { type: 'FeatureCollection', features: ownFeatures });
    case 1: return d3.geoConicConformal().parallels([15, 45]).rotate([92, 0])
      .fitExtent([[4, 4], [W - 4, H - 4]], pts([[-124.5, 48.5], [-59, 47], [-116, 4.6], [-60.5, 5.2], [-96, 57]]));
    case 2: return d3.geoAzimuthalEqualArea().rotate([60, 20])
      .fitExtent(inset, pts([[-82, 12.6], [-34.5, -7], [-75.5, -55.5], [-63, -55.5], [-60, 12.6]]));
    case 3: return d3.geoMercator().rotate([-86, 0])
      .fitExtent(inset, pts([[25.5, 41], [33, 34], [34, 29], [42, 12], [73, -1], [95, -11], [141, -10], [146, 45],
        [128, 50], [70, 55.5], [45, 46]]));
    case 4: return d3.geoConicConformal().parallels([40, 65]).rotate([-12, 0])
      .fitExtent(inset, pts([[-24.5, 64], [-10, 36.5], [33, 45], [40, 57], [30, 71], [10, 71],
        [-24, 66.5], [25, 34.8], [14.5, 34.2]]));
    case 5: return d3.geoMercator().rotate([-160, 0])
      .fitExtent(inset, pts([[112.5, -44], [178.5, -47.5], [-173, -22], [-171, -13.5], [174, 2], [134, 8],
        [172, 12], [153, -10]]));
    default: return d3p.geoMiller().rotate([-20, 0]).fitExtent([[0, 0], [W, H]], { type: 'Sphere' });
  }
}

function mapSvg(atlas, projection, index) {
  const p = projection.clipExtent([[-2, -2], [W + 2, H + 2]]);
  const path = d3.geoPath(p).digits(1);
  const own = new Set(REALMLINGS.filter((r) => index === WORLD || r.region === index).map((r) => r.numeric));
  const listed = new Set(REALMLINGS.map((r) => r.numeric));
  let landGeometry = atlas.land.geometry;
  if (index !== WORLD) {  // Antarctica belongs to the World map alone
    landGeometry = { type: 'MultiPolygon',
      coordinates: landGeometry.coordinates.filter((poly) => d3.geoCentroid({ type: 'Polygon', coordinates: poly })[1] > -60) };
  }
  const ownPaths = [];
  const otherPaths = [];
  for (const f of atlas.countries) {
    if (f.id === '010' && index !== WORLD) continue;
    if (!listed.has(f.id)) continue;  // unlisted land stays in the neutral land colour
    (own.has(f.id) ? ownPaths : otherPaths).push(path(f) || '');
  }
  const borders = path(topojson.mesh(atlas.topo, atlas.topo.objects.countries, (a, b) => a !== b));
  const coast = path(landGeometry);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
<defs><radialGradient id="sea" cx="50%" cy="45%" r="75%"><stop offset="0" stop-color="${COLOURS.sea}"/><stop offset="1" stop-color="${COLOURS.seaDeep}"/></radialGradient></defs>
<rect width="${W}" height="${H}" fill="url(#sea)"/>
<path d="${coast}" fill="${COLOURS.neutral}" stroke="none"/>
<path d="${otherPaths.join('')}" fill="${COLOURS.other}" stroke="none"/>
<path d="${ownPaths.join('')}" fill="${COLOURS.own}" stroke="none"/>
<path d="${borders}" fill="none" stroke="${COLOURS.border}" stroke-width="0.5" stroke-linejoin="round"/>
<path d="${coast}" fill="none" stroke="${COLOURS.coast}" stroke-width="0.7" stroke-linejoin="round"/>
<rect x="0.5" y="0.5" width="${W - 1}" height="${H - 1}" fill="none" stroke="#4a5d68" stroke-width="1"/>
</svg>`;
}

// Distance (in pixels) from each pixel inside the realmling's visible land to the nearest
// pixel outside it; the deepest pixels are where a marker reads best.
function distanceField(feature, projection) {
  const path = d3.geoPath(projection).digits(2);
  const d = path(feature);
  if (!d) return null;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}"><path d="${d}" fill="#000"/></svg>`;
  const { pixels } = renderPixels(svg, W);
  const n = W * H;
  const dist = new Float32Array(n);
  let count = 0;
  for (let i = 0; i < n; i++) {
    const inside = pixels[i * 4 + 3] >= 128;
    dist[i] = inside ? 1e9 : 0;
    if (inside) count++;
  }
  if (count === 0) return null;
  // Two-pass chamfer (3-4) distance, pixels beyond the frame count as outside.
  const at = (x, y) => (x < 0 || y < 0 || x >= W || y >= H ? 0 : dist[y * W + x]);
  for (let y = 0; y < H; y++) for (let x = 0; x < W; x++) {
    const i = y * W + x;
    if (dist[i] === 0) continue;
    dist[i] = Math.min(dist[i], at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4, at(x + 1, y - 1) + 4);
  }
  for (let y = H - 1; y >= 0; y--) for (let x = W - 1; x >= 0; x--) {
    const i = y * W + x;
    if (dist[i] === 0) continue;
    dist[i] = Math.min(dist[i], at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4, at(x - 1, y + 1) + 4);
  }
  for (let i = 0; i < n; i++) dist[i] /= 3;
  return { dist, count };
}

function overlapArea(cx, cy, placed) {
  let area = 0;
  for (const p of placed) {
    const ox = MARKER - Math.abs(cx - p.cx);
    const oy = MARKER - Math.abs(cy - p.cy);
    if (ox > 0 && oy > 0) area += ox * oy;
  }
  return area / (MARKER * MARKER);
}

const half = MARKER / 2;
const safe = (cx, cy) => cx >= half && cy >= half && cx <= W - half && cy <= H - half;

function polygonsOf(feature) {
  const g = feature.geometry;
  return g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
}

// Candidate centres for a state too small to show land at this scale: a point inside each of
// its islands, the one at its capital (or its largest island) first.
function islandCandidates(realmling, feature, projection) {
  const polys = polygonsOf(feature);
  let preferred = 0;
  if (realmling.capital) {
    let best = Infinity;
    polys.forEach((poly, i) => {
      const dd = d3.geoDistance(realmling.capital, polylabel(poly, 1e-4));
      if (dd < best) { best = dd; preferred = i; }
    });
  } else {
    let best = -1;
    polys.forEach((poly, i) => {
      const a = d3.geoArea({ type: 'Polygon', coordinates: poly });
      if (a > best) { best = a; preferred = i; }
    });
  }
  const out = [];
  polys.forEach((poly, i) => {
    const p = projection(polylabel(poly, 1e-4));
    if (p) out.push({ cx: p[0], cy: p[1], depth: i === preferred ? 5 : 0 });
  });
  return out;
}

const LAST_LEFT = (W - MARKER) * TWIPS;
const LAST_TOP = (H - MARKER) * TWIPS;

// The marker's corner in whole twips; for the smallest states the nearest twip that still puts
// the centre on their land.
function snapToTwips(feature, projection, cx, cy) {
  const left0 = Math.round((cx - half) * TWIPS);
  const top0 = Math.round((cy - half) * TWIPS);
  const insideAt = (left, top) => {
    const c = projection.invert([left / TWIPS + half, top / TWIPS + half]);
    return c ? d3.geoContains(feature, c) : false;
  };
  const clampL = (v) => Math.min(Math.max(v, 0), LAST_LEFT);
  const clampT = (v) => Math.min(Math.max(v, 0), LAST_TOP);
  if (insideAt(clampL(left0), clampT(top0))) return { left: clampL(left0), top: clampT(top0), inside: true };
  for (let radius = 1; radius <= 45; radius++) {
    for (let dy = -radius; dy <= radius; dy++) for (let dx = -radius; dx <= radius; dx++) {
      if (Math.max(Math.abs(dx), Math.abs(dy)) !== radius) continue;
      const left = clampL(left0 + dx);
      const top = clampT(top0 + dy);
      if (insideAt(left, top)) return { left, top, inside: true };
    }
  }
  return { left: clampL(left0), top: clampT(top0), inside: false };
}

// The candidate centres of a realmling: the pixels of its visible land that keep clear of the
// border (with their depth), or for a state too small to show land, a point on each island.
function candidatesOf(r, feature, projection) {
  const field = distanceField(feature, projection);
  let maxDepth = 0;
  if (field) for (let i = 0; i < W * H; i++) maxDepth = Math.max(maxDepth, field.dist[i]);
  if (!field || maxDepth < 1.5) return { size: 0, list: islandCandidates(r, feature, projection) };
  const least = Math.max(1.5, Math.min(3, maxDepth * 0.5));
  const near = r.near ? projection(r.near) : null;
  const list = [];
  for (let i = 0; i < W * H; i++) {
    const depth = field.dist[i];
    const cx = (i % W) + 0.5;
    const cy = Math.floor(i / W) + 0.5;
    if (depth >= least && (!near || Math.hypot(cx - near[0], cy - near[1]) < 40)) list.push({ cx, cy, depth });
  }
  return { size: field.count, list };
}

// Area in square degrees, ring winding aside: enough to tell a sliver from an island.
function planarArea(feature) {
  let sum = 0;
  for (const poly of polygonsOf(feature)) {
    const ring = poly[0];
    let a = 0;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) a += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
    sum += Math.abs(a / 2);
  }
  return sum;
}

function placeMarkers(atlas, projection, index) {
  const members = REALMLINGS.filter((r) => r.region === index);
  const entries = members.map((r) => {
    const feature = atlas.byNumeric.get(r.numeric);
    if (!feature) throw new Error(`No shape for realmling ${r.id} ${r.name}`);
    return { r, feature, ...candidatesOf(r, feature, projection) };
  });
  // The smallest states choose first, having the fewest places to go; then each marker looks
  // again with all the others in place, twice, to settle away from its neighbours.
  entries.sort((a, b) => a.size - b.size || a.r.id - b.r.id);
  const penalty = 1000;
  const spots = new Map();
  const rounds = 3;
  for (let round = 0; round < rounds; round++) {
    for (const { r, list } of entries) {
      spots.delete(r.id);
      const others = [...spots.values()];
      let best = null;
      for (const c of list) {
        const score = c.depth - penalty * overlapArea(c.cx, c.cy, others) - (safe(c.cx, c.cy) ? 0 : 500);
        if (!best || score > best.score) best = { cx: c.cx, cy: c.cy, score };
      }
      if (!best) throw new Error(`No location for realmling ${r.id} ${r.name} on map ${index}`);
      spots.set(r.id, { cx: Math.min(Math.max(best.cx, half), W - half), cy: Math.min(Math.max(best.cy, half), H - half) });
    }
  }
  const placed = entries.map(({ r, feature }) => {
    const { cx, cy } = spots.get(r.id);
    const { left, top, inside } = snapToTwips(feature, projection, cx, cy);
    // A shape with no area (the data draws Vatican City as a sliver) has no inside to stand on.
    const noArea = planarArea(feature) < 1e-9;
    const lonlat = projection.invert([left / TWIPS + half, top / TWIPS + half]);
    return { r, cx, cy, left, top, inside, noArea, lonlat };
  });
  return finish(placed);
}

// On the World map each marker stands where it stands on its region's map, so the player finds
// it in the same place; there is no room there to keep markers apart.
function placeOnWorld(atlas, projection, anchors) {
  const placed = REALMLINGS.map((r) => {
    const feature = atlas.byNumeric.get(r.numeric);
    const [x, y] = projection(anchors.get(r.id));
    const cx = Math.min(Math.max(x, half), W - half);
    const cy = Math.min(Math.max(y, half), H - half);
    const { left, top, inside } = snapToTwips(feature, projection, cx, cy);
    return { r, cx, cy, left, top, inside, noArea: planarArea(feature) < 1e-9 };
  });
  return finish(placed);
}

function finish(placed) {
  placed.sort((a, b) => a.r.id - b.r.id);
  const overlaps = [];
  for (let i = 0; i < placed.length; i++) for (let j = i + 1; j < placed.length; j++) {
    if (Math.abs(placed[i].left - placed[j].left) < MARKER * TWIPS
      && Math.abs(placed[i].top - placed[j].top) < MARKER * TWIPS) overlaps.push([placed[i].r, placed[j].r]);
  }
  return { placed, overlaps };
}

// Writes the maps and markers.csv; returns what the previews and the report need.
export function makeMaps(assetsDir) {
  const atlas = loadAtlas();
  for (const r of REALMLINGS) {
    if (!atlas.byNumeric.has(r.numeric)) throw new Error(`No shape for realmling ${r.id} ${r.name}`);
  }
  const results = [];
  for (let index = 0; index <= WORLD; index++) {
    const own = REALMLINGS.filter((r) => r.region === index).map((r) => atlas.byNumeric.get(r.numeric));
    const projection = projectionFor(index, own);
    const svg = mapSvg(atlas, projection, index);
    writePicture(`${assetsDir}/maps/map_${index}.png`, svg, W);
    const anchors = new Map(results.flatMap((r) => r.placed.map((p) => [p.r.id, p.lonlat])));
    const { placed, overlaps } = index === WORLD ? placeOnWorld(atlas, projection.clipExtent(null), anchors)
      : placeMarkers(atlas, projection.clipExtent(null), index);
    results.push({ index, name: REGIONS[index], svg, placed, overlaps });
  }
  const world = new Map(results[WORLD].placed.map((p) => [p.r.id, p]));
  const rows = ['id,region_left,region_top,world_left,world_top'];
  for (const r of REALMLINGS) {
    const reg = results[r.region].placed.find((p) => p.r.id === r.id);
    const w = world.get(r.id);
    rows.push(`${r.id},${reg.left},${reg.top},${w.left},${w.top}`);
  }
  return { results, csv: rows.join('\n') + '\n' };
}

export const MAP_SIZE = { W, H, MARKER, TWIPS };

// The world's land as one path fitted to a frame, for the backgrounds of the menus.
export function worldLandPath(width, height, margin = 0) {
  const landTopo = JSON.parse(fs.readFileSync(require.resolve('world-atlas/land-50m.json')));
  const land = topojson.feature(landTopo, landTopo.objects.land);
  const projection = d3.geoNaturalEarth1().rotate([-10, 0])
    .fitExtent([[margin, margin], [width - margin, height - margin]], { type: 'Sphere' });
  const path = d3.geoPath(projection).digits(1);
  return { land: path(land), sphere: path({ type: 'Sphere' }),
    graticule: path(d3.geoGraticule10()) };
}
