// Synthesises every sound of the game: node main.js FOLDER writes the clips and their sounds.qrc.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { Clip, pitch } = require('./synth');

function repeat(clip, count, play) {
  for (let i = 0; i < count; i++) play(clip, i);
  return clip;
}

/** Eight slow bars of late-night piano over a walking bass. */
function music() {
  const beat = 0.8;
  const bars = [
    ['D2 F2 A2 Ab2', 'F3 A3 C4 E4', 'A4 - C5 E5'],
    ['G2 B2 D3 Db3', 'F3 A3 B3 E4', 'D5 - - B4'],
    ['C3 G2 E2 G2', 'E3 G3 B3 D4', 'G4 - B4 D5'],
    ['A2 E2 A2 Eb2', 'G3 Bb3 C#4 E4', 'C#5 - - -'],
    ['D2 A2 D3 Ab2', 'F3 A3 C4 E4', 'F5 E5 - C5'],
    ['G2 D2 G2 F2', 'F3 Ab3 B3 E4', 'B4 - G4 -'],
    ['E2 G2 B2 Bb2', 'G3 B3 D4 E4', '- B4 D5 G4'],
    ['A2 C#3 A2 E2', 'G3 A3 C#4 F4', 'A4 - - -'],
  ];
  const clip = new Clip(bars.length * 4 * beat, { loop: true });
  bars.forEach((bar, number) => {
    const [bass, chord, tune] = bar.map((notes) => notes.split(' '));
    const start = number * 4 * beat;
    for (let i = 0; i < 4; i++) {
      const at = start + i * beat;
      clip.tone(at, beat * 1.3, pitch(bass[i]), { gain: 0.8, attack: 0.012 });
      clip.tone(at, beat * 0.6, pitch(bass[i]) * 2, { gain: 0.3, attack: 0.012 });
      clip.keys(start + i * 0.018, chord[i], beat * 3.5, 0.24);
      clip.keys(start + 2.66 * beat + i * 0.012, chord[i], beat * 1.6, 0.14);
      clip.noise(at, 0.16, 0.9, { gain: i % 2 ? 0.07 : 0.03, attack: 0.015 });
      if (tune[i] !== '-') clip.bell(at + 0.02, tune[i], beat * 2.4, 0.2);
    }
  });
  return clip;
}

const sounds = {
  bg_2: music(),
  click: new Clip(0.07).tone(0, 0.06, 880, { to: 560 }).noise(0, 0.008, 0.6, { gain: 0.4 }),
  alert: new Clip(0.8).arpeggio(0, 'A5 E6', 0.13),
  enter: new Clip(1.1).arpeggio(0, 'C4 G4 D5 E5', 0.08, 0.8),
  take_seat: new Clip(0.6).knock(0, 130).arpeggio(0.07, 'G4 C5', 0.09, 0.4),
  turn: new Clip(0.4).bell(0, 'G5', 0.38),
  timer_tick: repeat(new Clip(5), 10, (c, i) => c.tone(i / 2, 0.05, i % 2 ? 980 : 1300)),

  shuffle: repeat(new Clip(0.9), 22, (c, i) => c.noise(0.6 * (i / 22) ** 0.8, 0.03, 0.7))
    .noise(0.64, 0.22, 0.3, { attack: 0.05 }),
  deal: repeat(new Clip(0.3), 2, (c, i) => c.noise(i * 0.13, 0.11, 0.55, { attack: 0.03 })),
  deal_collect: new Clip(0.3).noise(0, 0.18, 0.4, { attack: 0.07 }).knock(0.15, 320, 0.35),
  check: new Clip(0.28).knock(0, 190).knock(0.14, 175),
  fold: new Clip(0.34).noise(0, 0.32, 0.16, { attack: 0.06 }).tone(0, 0.25, 300, { to: 170, gain: 0.08 }),
  bet: new Clip(0.3).chips(0, 3, 0.2),
  raise: new Clip(0.5).chips(0, 7, 0.38).bell(0.1, 'E5', 0.3, 0.25),
  allin: new Clip(1.1).chips(0, 20, 0.85).tone(0, 0.9, 110, { to: 220, gain: 0.9, attack: 0.15 }),
  coins_slider: new Clip(0.06).chips(0, 1, 0.01),
  winner: new Clip(1.4).arpeggio(0, 'C5 E5 G5 C6', 0.11, 1),
  game_winner: new Clip(1).chips(0, 14, 0.7).arpeggio(0.05, 'G5 C6', 0.15, 0.7),

  dice_shake: repeat(new Clip(0.8), 13, (c, i) => c.knock(i * 0.052, 900 + c.random() * 700)),
  dice_roll: repeat(new Clip(0.7), 7, (c, i) =>
    c.knock(0.62 * (1 - 0.7 ** i), 520 + c.random() * 260, 0.85 ** i)),

  shake_gift: repeat(new Clip(1.6), 6, (c, i) =>
    c.noise(i * 0.09, 0.07, 0.25).bell(i * 0.09, i % 2 ? 'B6' : 'E7', 0.12, 0.12)),
  gift_1: new Clip(0.9).tone(0, 0.7, 220, { to: 880, attack: 0.3 }).knock(0.66, 420, 0.6),
  gift_2: new Clip(1.3).arpeggio(0, 'E5 G#5 B5 E6 G#6 B6', 0.06, 0.9),
  level_up_big: new Clip(2.2).arpeggio(0, 'G4 C5 E5 G5 E5', 0.12, 0.5)
    .arpeggio(0.7, 'C5 E5 G5 C6', 0.015, 1.4),
  spin: repeat(new Clip(6), 60, (c, i) => c.knock(5.8 * (1 - Math.sqrt(1 - i / 60)), 1150)),
  spin_complete: new Clip(0.9).arpeggio(0, 'D5 A5 D6', 0.09),
  spin_collect: new Clip(0.9).chips(0, 8, 0.5).arpeggio(0, 'B5 E6 B5 E6', 0.1, 0.3),
  spinnwin_end: new Clip(1.7).arpeggio(0, 'F5 A5 C6 F6 C6 F6', 0.1, 1.1),
};

const folder = process.argv[2];
fs.mkdirSync(folder, { recursive: true });
for (const [name, clip] of Object.entries(sounds)) {
  fs.writeFileSync(path.join(folder, `${name}.wav`), clip.toWav());
}
const files = Object.keys(sounds).map((name) => `<file>${name}.wav</file>\n`).join('');
fs.writeFileSync(path.join(folder, 'sounds.qrc'),
  `<RCC><qresource prefix="/Sounds">\n${files}</qresource></RCC>\n`);
