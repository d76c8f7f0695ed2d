'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');

const ROOT = path.join(__dirname, '../../..');
const DRIVER = process.env.QUELLMOOR_DRIVE ?? path.join(ROOT, 'build/test/bin/quellmoor-drive');

/**
 * Qt's messages reach standard error as "LEVEL|TEXT", so that a warning can be told from the debug
 * log. A line without a level comes from outside Qt: the sanitizers or the sound library.
 */
const MESSAGE_PATTERN = '%{type}|%{if-category}%{category}: %{endif}%{message}';
const QT_MESSAGE = /^(debug|info|warning|critical|fatal)\|(.*)$/s;

/** What the machine causes rather than the client: no runtime folder, no sound device. */
const MACHINE = [
  /^QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '[^']*'$/,
  /^ALSA lib [\w.]+:\d+:\(\w+\) /,
  /^AL lib: \(EE\) ALCplayback\w+_open: Could not open /,
];

/** A table handler's exception, which reaches the debug log alone and is no less a fault there. */
const FAULT = /^Exception /;

/** One client under quellmoor-drive. */
class Game {
  #answers;
  #expected = [];
  /** The level of each line of `log`: null for one from outside Qt. */
  #levels = [];
  /** With the setting "isDebugOn" the client writes its debug log at the error level. */
  #debugLog;
  /** The client's standard error, by line, without Qt's levels. */
  log = [];

  constructor({ settingsFile, data, size, speed, seed }) {
    this.data = data;
    this.#debugLog = JSON.parse(fs.readFileSync(settingsFile, 'utf8')).isDebugOn === true;
    this.process = spawn(DRIVER,
      ['--config', settingsFile, '--data', data, '--size', size, '--speed', speed, '--seed', seed],
      { env: { ...process.env, LC_ALL: 'C.UTF-8', QT_MESSAGE_PATTERN: MESSAGE_PATTERN } });
    this.exited = once(this.process, 'close');
    this.process.stdin.on('error', () => {}); // a crash shows as a missing answer
    this.#answers = readline.createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
    readline.createInterface({ input: this.process.stderr }).on('line', (line) => {
      const [, level = null, text = line] = QT_MESSAGE.exec(line) ?? [];
      this.#levels.push(level);
      this.log.push(text);
    });
  }

  /** One line of the driver's language. Throws when the driver refuses it. */
  async command(line) {
    this.process.stdin.write(`${line}\n`);
    const { value, done } = await this.#answers.next();
    if (done) {
      await this.exited;
      throw new Error(`the client ended at "${line}":\n${this.log.slice(-60).join('\n')}`);
    }
    const answer = JSON.parse(value);
    if (!answer.ok) throw new Error(`${line}: ${answer.error}`);
    return answer;
  }

  look() { return this.command('look'); }
  wait(seconds) { return this.command(`wait ${seconds}`); }
  key(key) { return this.command(`key ${key}`); }
  reveal(name) { return this.command(`reveal ${name}`); }
  shot(file) { return this.command(`shot ${file}`); }

  // These wait until the control can be used.
  tap(name) { return this.#retry(() => this.command(`tap ${name}`)); }
  type(name, text) { return this.#retry(() => this.command(`type ${name} ${text}`)); }
  slide(name, value) { return this.#retry(() => this.command(`slide ${name} ${value}`)); }

  /** Every object of that field name or objectName: { visible, texts, x, y, ... }. */
  async read(name) { return (await this.command(`read ${name}`)).matches; }

  /** What the first visible object of that name says. */
  async text(name) { return (await this.read(name)).find((match) => match.visible)?.texts.join(' '); }

  /** Looks until `condition(view)` holds, and gives that view. */
  until(condition, patience) {
    return this.#retry(async () => {
      const view = await this.look();
      if (!await condition(view)) throw new Error(`waited in vain for ${condition}`);
      return view;
    }, patience);
  }

  scene(name) { return this.until((view) => view.scene === name && !view.loading); }
  popup(name) { return this.until((view) => view.popups.includes(name)); }
  sees(text) { return this.until((view) => view.texts.some((shown) => shown.includes(text))); }

  /** Waits for the main menu and closes the popup that it opens by chance after a second. */
  async reachMenu() {
    await this.scene('MainMenuScene');
    await this.wait(1.6);
    await this.until(async ({ controls }) => {
      if (!controls.some(({ names }) => names.includes('close'))) return true;
      await this.command('tap close');
      return false;
    });
  }

  /** Allows log lines that would otherwise fail the journey. */
  expectLog(pattern) { this.#expected.push(pattern); }

  /**
   * Ends the client, and throws if it has crashed, leaked or logged anything but information, its
   * debug log and what the machine causes.
   */
  async quit() {
    this.process.stdin.end();
    const [status] = await this.exited;
    const faults = this.log
      .map((text, i) => ({ text, level: this.#levels[i] }))
      .filter(({ text, level }) => !this.#allowed(text, level))
      .map(({ text, level }) => (level ? `${level}: ${text}` : text));
    if (status !== 0) throw new Error(`the client ended with ${status}:\n${this.log.slice(-60).join('\n')}`);
    if (faults.length) throw new Error(`the client logged faults:\n${[...new Set(faults)].join('\n')}`);
  }

  #allowed(text, level) {
    if (level === 'debug' || level === 'info') return true;
    if (level === 'critical' && this.#debugLog && !FAULT.test(text)) return true;
    return [...MACHINE, ...this.#expected].some((pattern) => pattern.test(text));
  }

  /** `patience` is in wall seconds: on a busy machine game time says little about the server. */
  async #retry(attempt, patience = 40) {
    for (const end = Date.now() + patience * 1000; ; await this.wait(0.05)) {
      try {
        return await attempt();
      } catch (error) {
        if (this.process.exitCode !== null) throw error;
        if (Date.now() < end) continue;
        throw new Error(`${error.message}\n${JSON.stringify(await this.look())}\n${this.log.slice(-20).join('\n')}`);
      }
    }
  }
}

module.exports = { Game };
