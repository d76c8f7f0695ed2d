'use strict';

// Draws the shop's art into resources/Store. Run it with `node tools/art/store.js` after a change.

const fs = require('node:fs');
const path = require('node:path');

const FOLDER = path.join(__dirname, '../../resources/Store');
const PACKS = 6;

function svg(width, height, parts) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">\n` +
    `${parts.map((part) => `  ${part}\n`).join('')}</svg>\n`;
}

/** One gem of the size of the gem icon, 128 units wide, moved and scaled. */
function gem(x, y, scale) {
  const facets = [
    ['M32 16h64l28 34l-60 68L4 50z', '#2fb8ea'],
    ['M32 16h64L84 50H44z', '#9be6ff'],
    ['M32 16l12 34H4zM96 16l28 34H84z', '#5fd0f7'],
    ['M44 50h40l-20 68z', '#6fdaff'],
    ['M84 50h40l-60 68z', '#1a8fc4'],
    ['M64 16l20 34H44z', '#d4f5ff'],
  ];
  return `<g transform="translate(${x} ${y}) scale(${scale})">` +
    facets.map(([d, fill]) => `<path d="${d}" fill="${fill}"/>`).join('') + '</g>';
}

/** A chip seen from the side, its top at `y`. */
function chipEdge(x, y, colour) {
  return `<rect x="${x}" y="${y}" width="96" height="18" rx="9" fill="${colour}"/>` +
    `<rect x="${x + 14}" y="${y + 3}" width="14" height="12" fill="#fff" opacity=".85"/>` +
    `<rect x="${x + 68}" y="${y + 3}" width="14" height="12" fill="#fff" opacity=".85"/>`;
}

/** A chip seen from above. */
function chipFace(cx, cy, colour) {
  return `<ellipse cx="${cx}" cy="${cy}" rx="48" ry="18" fill="${colour}"/>` +
    `<ellipse cx="${cx}" cy="${cy}" rx="40" ry="14" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="10 10"/>` +
    `<ellipse cx="${cx}" cy="${cy}" rx="26" ry="9" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="2"/>`;
}

/** The bigger the pack, the more gems, up to a heap. */
function gemPile(count) {
  const spots = [[96, 92, 1], [30, 118, 0.8], [170, 118, 0.8], [60, 40, 0.7], [146, 40, 0.7], [104, 4, 0.62]];
  const parts = spots.slice(0, count).reverse().map(([x, y, scale]) => gem(x, y, scale));
  return svg(320, 240, parts);
}

/** The bigger the pack, the more stacks and the taller they are; the back row is drawn first. */
function chipStacks(count) {
  const colours = ['#e8a920', '#d23b4b', '#2563d0'];
  const stacks = [[112, 0], [22, 1], [202, 2], [66, 0], [158, 1], [112, 2]]
    .map(([x, colourIndex], index) => ({ x, colour: colours[colourIndex], index, base: index < 3 ? 230 : 180 }))
    .slice(0, count)
    .sort((a, b) => a.base - b.base);
  const parts = [];
  for (const { x, colour, index, base } of stacks) {
    const height = 3 + ((index * 2 + count) % 4);
    for (let level = 0; level < height; level++) parts.push(chipEdge(x, base - 18 - level * 16, colour));
    parts.push(chipFace(x + 48, base - 18 - (height - 1) * 16, colour));
  }
  return svg(320, 240, parts);
}

/** A tile's background: a raised card with a light rim of its tier's colour. */
function tile(top, bottom, rim) {
  return svg(280, 500, [
    '<defs><linearGradient id="fill" x1="0" y1="0" x2="0" y2="1">' +
      `<stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient></defs>`,
    `<rect x="3" y="3" width="274" height="494" rx="34" fill="url(#fill)" stroke="${rim}" stroke-width="6"/>`,
  ]);
}

/** A ring of `count` wedges between two radii, the first wedge centred at the top. */
function wedges(size, outer, inner, count, colours) {
  const c = size / 2;
  const point = (radius, degrees) => {
    const radians = ((degrees - 90) * Math.PI) / 180;
    return `${(c + radius * Math.cos(radians)).toFixed(2)} ${(c + radius * Math.sin(radians)).toFixed(2)}`;
  };
  const step = 360 / count;
  const parts = [];
  for (let index = 0; index < count; index++) {
    const from = index * step - step / 2;
    const to = from + step;
    const d = inner > 0
      ? `M${point(outer, from)}A${outer} ${outer} 0 0 1 ${point(outer, to)}L${point(inner, to)}A${inner} ${inner} 0 0 0 ${point(inner, from)}Z`
      : `M${c} ${c}L${point(outer, from)}A${outer} ${outer} 0 0 1 ${point(outer, to)}Z`;
    parts.push(`<path d="${d}" fill="${colours[index % colours.length]}" stroke="#f5c24b" stroke-width="3"/>`);
  }
  return parts;
}

function wheelOuter() {
  const size = 840;
  return svg(size, size, [
    `<circle cx="${size / 2}" cy="${size / 2}" r="418" fill="#6b4a0c"/>`,
    ...wedges(size, 404, 286, 16, ['#3b2a7a', '#232c6b']),
    `<circle cx="${size / 2}" cy="${size / 2}" r="404" fill="none" stroke="#f5c24b" stroke-width="10"/>`,
  ]);
}

function wheelInner() {
  const size = 580;
  return svg(size, size, [
    ...wedges(size, 286, 0, 8, ['#1f9e6e', '#2563d0', '#d23b4b', '#8a4fd8']),
    `<circle cx="${size / 2}" cy="${size / 2}" r="286" fill="none" stroke="#f5c24b" stroke-width="8"/>`,
  ]);
}

fs.mkdirSync(FOLDER, { recursive: true });
const files = {
  'tile_gems.svg': tile('#23407a', '#131d3d', '#3a6fd8'),
  'tile_chips.svg': tile('#1c6a4f', '#0d2f27', '#1f9e6e'),
  'tile_bronze.svg': tile('#7a4a23', '#3a220f', '#d08a4b'),
  'tile_silver.svg': tile('#5b6478', '#262b38', '#d6dce8'),
  'tile_gold.svg': tile('#8a6414', '#3f2c07', '#f5c24b'),
  'wheel_outer.svg': wheelOuter(),
  'wheel_inner.svg': wheelInner(),
  'wheel_pointer.svg': svg(90, 110, ['<path d="M6 6H84L45 104Z" fill="#f5c24b" stroke="#6b4a0c" stroke-width="5" stroke-linejoin="round"/>']),
};
for (let pack = 1; pack <= PACKS; pack++) {
  files[`gems_${pack}.svg`] = gemPile(pack);
  files[`chips_${pack}.svg`] = chipStacks(pack);
}
for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(FOLDER, name), text);
