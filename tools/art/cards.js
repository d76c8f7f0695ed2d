'use strict';

// Draws the deck into resources/Cards. Run it with `node tools/art/cards.js` after a change.

const fs = require('node:fs');
const path = require('node:path');

const FOLDER = path.join(__dirname, '../../resources/Cards');
const RED = '#d4263a';
const BLACK = '#161a2b';
const GOLD = '#f5c24b';
const RANKS = ['a', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k'];
const STEM = 'M46 58Q46 86 33 98H67Q54 86 54 58Z';

/** In the order of the card code; each outline fills a square of 100 units. */
const SUITS = [
  { name: 'diamond', colour: RED, outline: ['M50 0Q68 28 90 50Q68 72 50 100Q32 72 10 50Q32 28 50 0Z'] },
  { name: 'club', colour: BLACK, outline: [disc(50, 25, 23), disc(25, 59, 23), disc(75, 59, 23), disc(50, 52, 13), STEM] },
  { name: 'heart', colour: RED, outline: ['M50 97C36 76 2 58 2 30C2 0 42-5 50 24C58-5 98 0 98 30C98 58 64 76 50 97Z'] },
  { name: 'spade', colour: BLACK, outline: ['M50 0C38 20 4 36 4 60C4 84 38 90 50 66C62 90 96 84 96 60C96 36 62 20 50 0Z', STEM] },
];

function disc(x, y, radius) {
  return `M${x - radius} ${y}a${radius} ${radius} 0 0 0 ${2 * radius} 0a${radius} ${radius} 0 0 0 ${-2 * radius} 0Z`;
}

function svg(width, height, parts) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">\n` +
    `${parts.map((part) => `  ${part}\n`).join('')}</svg>\n`;
}

function pip({ colour, outline }, x, y, size) {
  const paths = outline.map((d) => `<path d="${d}"/>`).join('');
  return `<g fill="${colour}" transform="translate(${x} ${y}) scale(${size / 100})">${paths}</g>`;
}

const blank = (fill) => `<rect x="1" y="1" width="148" height="208" rx="13" fill="${fill}" stroke="#9aa1b8" stroke-width="2"/>`;

/** Rank and suit keep to the left 60 units, which is all that a fanned hand shows of a card. */
function face(suit, rank) {
  const squeeze = rank === '10' ? 0.72 : rank === 'q' ? 0.94 : 1;
  const crown = `<path d="M84 84L79 50L95 63L106 42L117 63L133 50L128 84Z" fill="${GOLD}" stroke="#b8860f" stroke-width="2" stroke-linejoin="round"/>`;
  return svg(150, 210, [
    blank('#fbfaf6'),
    `<text transform="translate(33 62) scale(${squeeze} 1)" text-anchor="middle" font-family="Inter" font-weight="700" ` +
      `font-size="64" fill="${suit.colour}">${rank.toUpperCase()}</text>`,
    pip(suit, 12, 74, 42),
    ...'jqk'.includes(rank) ? [crown] : [],
    pip(suit, 62, 120, 76),
  ]);
}

const back = svg(150, 210, [
  blank('#f4f6fb'),
  '<rect x="8" y="8" width="134" height="194" rx="8" fill="#b5293b"/>',
  `<rect x="18" y="18" width="114" height="174" rx="4" fill="none" stroke="${GOLD}" stroke-opacity=".45" stroke-width="2"/>`,
  `<path d="M75 58L110 105L75 152L40 105Z" fill="#911d2e" stroke="${GOLD}" stroke-width="5" stroke-linejoin="round"/>`,
  `<path d="M75 87L88 105L75 123L62 105Z" fill="${GOLD}"/>`,
]);

function write(name, content) {
  const file = path.join(FOLDER, `${name}.svg`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
}

write('back', back);
SUITS.forEach((suit, index) => {
  write(suit.name, svg(100, 100, [pip(suit, 0, 0, 100)]));
  for (const rank of RANKS) write(`${index}/${rank}`, face(suit, rank));
});
