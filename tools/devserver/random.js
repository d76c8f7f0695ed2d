'use strict';

/** The server's one source of chance; the same seed gives the same run. */
class Random {
  constructor(seed) {
    this.state = seed >>> 0;
  }

  /** From 0 up to 1 (the mulberry32 generator). */
  next() {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(this.state ^ (this.state >>> 15), this.state | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  }

  /** A whole number from `low` to `high`, both included. */
  between(low, high) {
    return low + Math.floor(this.next() * (high - low + 1));
  }

  pick(items) {
    return items[this.between(0, items.length - 1)];
  }

  shuffled(items) {
    return items.map((item) => [this.next(), item]).sort((a, b) => a[0] - b[0]).map(([, item]) => item);
  }

  /** A code that is easy to read out. */
  code(length) {
    return Array.from({ length }, () => this.pick('ABCDEFGHJKMNPQRSTUVWXYZ23456789')).join('');
  }
}

module.exports = { Random };
