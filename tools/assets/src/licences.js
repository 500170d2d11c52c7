// assets/LICENSES.md: every source the pictures and sounds are made from, with its licence
// and the attribution it asks for.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { writeFile } from './render.js';

const require = createRequire(import.meta.url);

export function writeLicences(file, usedIcons) {
  const flagLicence = fs.readFileSync(require.resolve('flag-icons/LICENSE'), 'utf8').trim() + '\n';
  // The face is not generated: its files and their licence are copied in as they come.
  const fontLicence = fs.readFileSync(new URL('../../../assets/fonts/OFL.txt', import.meta.url),
    'utf8').trim() + '\n';
  const icons = [...usedIcons].sort().map((n) => `\`${n}\``).join(', ');
  const text = `# Where the game's pictures and sounds come from

Everything under \`assets/\` but the font files is made by the generator in \`tools/assets/\`
(run \`tools/assets/generate\`) from the sources below. The generator itself, the map styling, the
emblem frames, the tiles, cards and backgrounds, the religion symbols and both pieces of music
are the game's own work, under the game's licence.

| Source | Used for | Licence | Attribution |
|---|---|---|---|
| Natural Earth, Admin 0 countries and land, 1:10m and 1:50m (version 4.1.0) | country shapes on the maps, marker positions, menu backgrounds | public domain | "Made with Natural Earth. Free vector and raster map data @ naturalearthdata.com." |
| world-atlas 2.0.2 (Mike Bostock), the TopoJSON edition of Natural Earth | the shapes above, as read by the generator | ISC | Copyright 2013-2019 Michael Bostock |
| flag-icons 7.6.0 (Panayiotis Lipiridis and contributors) | the flags in the realmling portraits and markers | MIT | Copyright (c) 2013 Panayiotis Lipiridis; the licence text follows below |
| game-icons.net icons via @iconify-json/game-icons 1.2.4 | resource, tab, building, unit, improvement, result, credits, creator and program icons | CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/) | Icons by the game-icons.net authors (Lorc, Delapouite and contributors), https://game-icons.net; recoloured and set on tiles by us. Icons used: ${icons} |
| Yrsa 2.004 (Rosetta Type, the Yrsa-Rasa Project Authors), from Debian's fonts-yrsa-rasa 2.005-1 | the game's typeface: \`fonts/Yrsa-Regular.ttf\` and \`fonts/Yrsa-Bold.ttf\`, copied unchanged, carried in the program and used for every text the windows set in the game's face | SIL Open Font License 1.1 | Copyright 2015 The Yrsa-Rasa Project Authors (https://github.com/rosettatype/yrsa-rasa/); the licence text follows below and stands beside the files as \`fonts/OFL.txt\` |
| DejaVu fonts (dejavu-fonts-ttf 2.37.3) | the lettering drawn into the title, banners, result and creator pictures | Bitstream Vera licence; DejaVu changes public domain | Fonts (c) Bitstream, DejaVu changes public domain; only rendered letter shapes are shipped, no font file |

Tools that draw but add nothing of their own to the pictures: d3-geo 3.1.2, d3-geo-projection
4.0.1, topojson-client 3.1.0 and polylabel 2.1.0 (ISC), @resvg/resvg-js 2.6.2 (MPL-2.0), and
Debian's rsvg-convert (librsvg, LGPL), used for the flags of the United States and Tajikistan,
whose stars the other renderer leaves out. The music is synthesised by the generator note by note
(no samples) and encoded with Debian's lame (LGPL).

## flag-icons licence

${flagLicence}
## Yrsa licence

${fontLicence}`;
  writeFile(file, text);
}
