// The Qt resource file: every picture under assets/ (with its @2x twin, which Qt picks on
// high-density screens), the marker table and the game's face. The sound folder travels beside
// the program.
import fs from 'node:fs';
import path from 'node:path';

function walk(dir, base, out) {
  for (const name of fs.readdirSync(dir).sort()) {
    const full = path.join(dir, name);
    const rel = path.posix.join(base, name);
    if (fs.statSync(full).isDirectory()) walk(full, rel, out);
    else out.push(rel);
  }
  return out;
}

export function writeQrc(assetsDir) {
  const files = walk(assetsDir, '', []).filter((f) => !f.startsWith('sound/')
    && (/\.(png|svg)$/.test(f) || f === 'data/markers.csv' || /^fonts\/.*\.ttf$/.test(f)));
  const lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">',
    ...files.map((f) => `  <file>${f}</file>`), '</qresource>', '</RCC>', ''];
  fs.writeFileSync(path.join(assetsDir, 'assets.qrc'), lines.join('\n'));
  return files.length;
}
