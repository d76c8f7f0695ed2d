'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { DevServer } = require('../../../tools/devserver/server');
const { Game } = require('./game');

/** Every process has loopback addresses of its own, so that journeys can run side by side. */
const HOST = `127.${1 + (process.pid >> 16)}.${(process.pid >> 8) & 255}.${process.pid & 255}`;

/** One development server and the clients that talk to it. */
class World {
  #games = [];

  constructor({ speed = 4, seed = 1, ...options }) {
    Object.assign(this, { speed, seed, folder: fs.mkdtempSync(path.join(os.tmpdir(), 'quellmoor-')) });
    this.server = new DevServer({ folder: this.folder, host: HOST, speed, seed, ...options });
  }

  /**
   * Starts a client at its logo. `stored` are its stored settings, `settings` changes to its
   * settings file, and `data` the data folder of an earlier client, to start that one again.
   */
  async launch({ stored = {}, settings = {}, size = '1280x720', data } = {}) {
    data ??= fs.mkdtempSync(path.join(this.folder, 'client-'));
    const settingsFile = `${data}.json`;
    fs.writeFileSync(settingsFile, JSON.stringify({ ...this.server.credentials.settings, ...settings }));

    const game = new Game({ settingsFile, data, size, speed: this.speed, seed: this.seed });
    this.#games.push(game);
    for (const [key, value] of Object.entries(stored)) await game.command(`set ${key} ${value}`);
    await game.look();
    return game;
  }

  /**
   * Starts a returning player, past every tutorial, who signs in by itself. `account` overrides the
   * fields of the server's account, which becomes `game.account`.
   */
  async launchReturning({ account = {}, stored = {}, ...options } = {}) {
    const uid = `player-${this.#games.length + 1}`;
    const data = fs.mkdtempSync(path.join(this.folder, 'client-'));
    fs.writeFileSync(path.join(data, 'device-id'), uid);
    const created = this.server.accounts.create(
      { uid, username: `Player${this.#games.length + 1}`, newUser: false, ...account });

    const game = await this.launch({
      data,
      stored: { IsLoggedInWith: 0, MainMenuTutorialIndex: 4, HoldemTutorial: 1, ...stored },
      ...options,
    });
    game.account = created;
    return game;
  }

  /** A returning player (as above) on the main menu, whose random popup is closed. */
  async signIn(options) {
    const game = await this.launchReturning(options);
    await game.reachMenu();
    return game;
  }

  /** The payloads of the requests of that name that the server has received. */
  sent(event) {
    return this.server.requests.filter((request) => request.event === event).map(({ data }) => data);
  }

  async close() {
    const endings = await Promise.allSettled(this.#games.map((game) => game.quit()));
    await this.server.stop();
    fs.rmSync(this.folder, { recursive: true });
    const failed = endings.find(({ status }) => status === 'rejected');
    if (failed) throw failed.reason;
  }
}

/** journey(name, [options,] async (world) => ...); options are `speed`, `seed` and the server's. */
function journey(name, ...rest) {
  const [body, options = {}] = rest.reverse();
  test(name, async () => {
    const world = new World(options);
    await world.server.start();
    try {
      await body(world);
    } catch (error) {
      await world.close().catch((fault) => { error.message += `\n${fault.message}`; });
      throw error;
    }
    await world.close();
  });
}

module.exports = { journey };
