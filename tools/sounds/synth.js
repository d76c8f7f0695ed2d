// The few instruments that every sound of the game is made of.
'use strict';

const RATE = 22050;
const TAU = 2 * Math.PI;

/** The frequency of a note such as "A4" or "Eb5". */
function pitch(note) {
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(note);
  const semitone = 'C D EF G A B'.indexOf(letter) + { '#': 1, b: -1, '': 0 }[accidental];
  return 440 * 2 ** ((semitone - 9) / 12 + (octave - 4));
}

/** A mono clip that instruments add to. What runs past the end of a loop wraps to its start. */
class Clip {
  #state = 1;

  constructor(seconds, { loop = false } = {}) {
    this.samples = new Float32Array(Math.round(seconds * RATE));
    this.loop = loop;
  }

  /** Repeatable, so that every build has the same sounds. */
  random() {
    this.#state = (this.#state * 48271) % 2147483647;
    return this.#state / 2147483647;
  }

  /** Adds `wave(t)` under an envelope that rises in `attack` and dies away within `seconds`. */
  add(at, seconds, gain, attack, wave) {
    for (let i = 0; i < seconds * RATE; i++) {
      const t = i / RATE;
      const index = Math.round(at * RATE) + i;
      if (index >= this.samples.length && !this.loop) break;
      const envelope = Math.min(t / attack, 1) * (1 - t / seconds) * Math.exp((-3 * t) / seconds);
      this.samples[index % this.samples.length] += gain * envelope * wave(t);
    }
    return this;
  }

  /** A sine that may glide to another frequency. */
  tone(at, seconds, from, { to = from, gain = 1, attack = 0.003 } = {}) {
    return this.add(at, seconds, gain, attack, (t) =>
      Math.sin(TAU * t * (from + ((to - from) * t) / (2 * seconds))));
  }

  bell(at, note, seconds = 0.6, gain = 1) {
    const f = pitch(note);
    return this.tone(at, seconds, f, { gain })
      .tone(at, seconds / 2, 2 * f, { gain: gain / 3 })
      .tone(at, seconds / 4, 3.01 * f, { gain: gain / 8 });
  }

  /** An electric piano. */
  keys(at, note, seconds, gain) {
    const f = pitch(note);
    return this.add(at, seconds, gain, 0.01, (t) =>
      Math.sin(TAU * f * t + 1.2 * Math.exp(-4 * t) * Math.sin(TAU * f * t)));
  }

  arpeggio(at, notes, step, seconds = 0.6) {
    notes.split(' ').forEach((note, i) => this.bell(at + i * step, note, seconds));
    return this;
  }

  /** Noise, from dull (`brightness` near 0) to hissing (near 1). */
  noise(at, seconds, brightness, { gain = 1, attack = 0.002 } = {}) {
    let smooth = 0;
    return this.add(at, seconds, gain, attack,
      () => (smooth += brightness * (this.random() * 2 - 1 - smooth)));
  }

  knock(at, frequency, gain = 1) {
    return this.tone(at, 0.09, frequency, { to: frequency * 0.6, gain })
      .noise(at, 0.02, 0.3, { gain });
  }

  /** `count` clay chips landing on each other within `seconds`. */
  chips(at, count, seconds) {
    for (let i = 0; i < count; i++) {
      const time = at + (seconds * (i + this.random() * 0.6)) / count;
      const f = 2300 + this.random() * 1400;
      this.tone(time, 0.045, f, { gain: 0.6, attack: 0.0005 })
        .tone(time, 0.03, f * 1.53, { gain: 0.35, attack: 0.0005 })
        .noise(time, 0.012, 0.8, { gain: 0.5 });
    }
    return this;
  }

  /** 16-bit PCM, with the loudest sample at `peak`. */
  toWav(peak = 0.6) {
    const loudest = this.samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    const data = Int16Array.from(this.samples, (sample) => (32767 * peak * sample) / loudest);
    const header = Buffer.from('RIFF....WAVEfmt ....................data....');
    header.writeUInt32LE(36 + data.byteLength, 4);
    header.writeUInt32LE(16, 16);
    header.writeUInt16LE(1, 20); // PCM
    header.writeUInt16LE(1, 22); // one channel
    header.writeUInt32LE(RATE, 24);
    header.writeUInt32LE(RATE * 2, 28);
    header.writeUInt16LE(2, 32);
    header.writeUInt16LE(16, 34);
    header.writeUInt32LE(data.byteLength, 40);
    return Buffer.concat([header, Buffer.from(data.buffer)]);
  }
}

module.exports = { Clip, pitch };
