'use strict';

const HANDS_KEPT = 20;
/** The history counts its milliseconds from 1 January of the year 1. */
const CALENDAR_ORIGIN = Date.parse('0001-01-01T00:00:00Z');
/** The history has no names for these kinds of Hold'em. */
const LISTED_AS_HOLDEM = ['redpoker', 'allin_or_fold'];

/** What happened in one hand of poker, kept in its players' `history` for the replay. */
class HandRecord {
  #actions = [];

  constructor(table, players) {
    Object.assign(this, { table, accounts: players.map((seat) => seat.account), bigBlind: table.bigBlind });
    for (const seat of players) {
      const { username, name, loginType, avatar } = seat.account;
      this.add('ready', seat,
        { username: username ?? name, login_type: loginType, avatar, request: { seat: seat.index } });
    }
  }

  add(action, { uid, stack }, fields = {}) {
    this.#actions.push({ action, uid, inhandcoins: String(stack), ...fields });
  }

  addCards(seat) {
    this.add('seecard', seat, { cards: JSON.stringify(Object.fromEntries(seat.cards.map((card) => [card, 1]))) });
  }

  /** `shown` are the seats whose cards everybody has seen. */
  finish(winners, shown) {
    const { server, kind, name, gameId } = this.table;
    winners.forEach((seat) => this.add('winner', seat));
    this.shown = shown.map((seat) => seat.uid);
    this.summary = {
      session_id: gameId,
      game_name: LISTED_AS_HOLDEM.includes(name) ? 'holdem' : name,
      small_blind: this.bigBlind / 2,
      big_blind: this.bigBlind,
      seats: kind.max_seats,
      timer: kind.timer_type,
      timestr: Math.round(server.now() * 1000) - CALENDAR_ORIGIN,
      winner: winners.map((seat) => ({ request: server.accounts.profileOf(seat.account) })),
    };
    for (const account of this.accounts.filter(({ isBot }) => !isBot)) {
      account.history = [this, ...account.history].slice(0, HANDS_KEPT);
    }
  }

  actionsFor(viewer) {
    return this.#actions.filter(({ action, uid }) =>
      action !== 'seecard' || uid === viewer.uid || this.shown.includes(uid));
  }
}

module.exports = { HandRecord };
