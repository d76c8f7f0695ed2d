'use strict';

const { BlackjackTable } = require('./blackjack_table');
const { Lucky7Table } = require('./lucky7_table');
const { PokerTable } = require('./poker_table');
const { SitAndGoTable } = require('./sit_and_go_table');
const { VariationTable } = require('./variation_table');

const CLASSES = {
  'sit-and-go': SitAndGoTable,
  variation: VariationTable,
  lucky7: Lucky7Table,
  blackjack: BlackjackTable,
};

/** The open tables, by room. A table closes when its last visitor leaves. */
class Tables extends Map {
  /** For tests. What is null has its usual value. */
  knobs = {
    /** Bots at a table, from the next round on; a Sit-n-Go always fills up. */
    bots: null,
    /** How long a bot thinks. */
    botSeconds: null,
    /** How long a bot thinks over the game of a dealer's-choice table. */
    botChoosingSeconds: null,
    /** (prompt, seat) => a bot's poker move, such as { move: 'call' }, or nothing to leave it to the bot. */
    botMove: null,
    /** Also the length of Lucky 7's betting. Clients learn it when they enter. */
    turnSeconds: null,
    /** How long a Sit-n-Go's blinds last. */
    levelSeconds: null,
    /** The next rounds' cards, each { hands: { [uid]: 'As Ah' }, board: 'Kd 7c 2s' }. */
    deals: [],
    /** The next rolls, each [3, 4]. */
    dice: [],
  };

  constructor(server) {
    super();
    this.server = server;
  }

  open(kind, isPrivate = false) {
    let room;
    do room = this.server.random.between(100000, 999999); while (this.has(room));
    const table = new (CLASSES[kind.game_name] ?? PokerTable)(this.server, kind, room, isPrivate);
    this.set(room, table);
    return table;
  }

  /** A public table of that kind with room for one more, other than `avoided`. */
  findOrOpen(kind, avoided) {
    return [...this.values()].find((table) => table.kind === kind && table !== avoided && table.hasRoom) ??
      this.open(kind);
  }
}

module.exports = { Tables };
