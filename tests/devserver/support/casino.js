'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Refusal } = require('../../../tools/devserver/refusal');
const { DevServer } = require('../../../tools/devserver/server');

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quellmoor-'));
process.on('exit', () => fs.rmSync(folder, { recursive: true }));

/** The development server without a wire, on a clock that the test steps. */
class Casino extends DevServer {
  #timers = [];

  constructor(seed = 1) {
    super({ folder, seed });
  }

  now() {
    return this.time ?? 0;
  }

  after(seconds, action) {
    const timer = { due: this.now() + seconds, action };
    this.#timers = [...this.#timers, timer].sort((a, b) => a.due - b.due);
    return () => { this.#timers = this.#timers.filter((other) => other !== timer); };
  }

  send({ socket }, envelope) {
    socket?.receive(JSON.parse(JSON.stringify(envelope)));
  }

  /** Runs the clock until `condition` holds; throws if that takes more than `seconds`. */
  until(condition, seconds = 600) {
    const limit = this.now() + seconds;
    while (!condition()) {
      const timer = this.#timers.shift();
      if (!timer || timer.due > limit) throw new Error(`stalled before ${condition}`);
      this.time = timer.due;
      timer.action();
    }
  }

  /** A signed-in player: `heard` holds every envelope, and `ask` returns a refusal's code. */
  player(uid, fields = {}) {
    const account = this.accounts.create({ uid, chips: 1e7, exp: 1e6, ...fields });
    const player = {
      account,
      heard: [],
      onEvent: () => {},
      last: (event) => player.heard.findLast((envelope) => envelope.event === event),
      receive: (envelope) => {
        player.heard.push(envelope);
        player.onEvent(envelope);
      },
      ask: (event, data = {}) => {
        try {
          const response = this.handlers.get(event)(account, data);
          if (response !== undefined) this.push(account, event, response);
          this.emit('served', account, event);
          return undefined;
        } catch (error) {
          if (error instanceof Refusal) return error.message;
          throw error;
        }
      },
    };
    account.socket = Object.assign(player, { data: { account } });
    return player;
  }

  /** A player in a seat at the cheapest table of a game. */
  seat(uid, game, options = {}) {
    const player = this.player(uid);
    player.ask('entergame', { game_id: this.games[game][0].game_id, buyInMax: true, ...options });
    return player;
  }
}

module.exports = { Casino };
