'use strict';

/** A player or bot in a seat, from sitting down to standing up. */
class Seat {
  constructor(index, account, stack) {
    Object.assign(this, { index, account, uid: account.uid, stack, buyIn: stack });
    /** Turns in a row that have run out. */
    this.missedTurns = 0;
    /** The id of the last gift received. */
    this.gift = '';
    this.clear();
  }

  /** Forgets the round. `bet` lies before the seat; `staked` is all that the round has cost. */
  clear() {
    Object.assign(this, { inRound: false, cards: [], shown: false, bet: 0, staked: 0, action: null });
  }

  /** Bets the amount, or the whole stack if that is less. Returns what was paid. */
  pay(amount) {
    const paid = Math.min(amount, this.stack);
    this.stack -= paid;
    this.bet += paid;
    this.staked += paid;
    return paid;
  }
}

module.exports = { Seat };
