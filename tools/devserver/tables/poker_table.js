'use strict';

const { PokerHand } = require('./poker_hand');
const { RULES } = require('./rules');
const { Table } = require('./table');

/** A table of Hold'em, Omaha or one of their variants, played for the chips brought to it. */
class PokerTable extends Table {
  fewestPlayers = 2;
  /** The hand being played, if any. */
  hand = null;
  /** The seat with the button. */
  dealer = null;

  *playRound() {
    this.dealer = this.#afterDealer()[0];
    const rules = yield* this.chooseRules();
    if (!this.canStart) return;

    this.hand = new PokerHand(this, rules, this.#afterDealer());
    const showdownSeconds = yield* this.hand.play();
    this.hand = null;
    yield showdownSeconds;
  }

  /** A generator, since at some tables it takes a turn. */
  *chooseRules() {
    return RULES[this.kind.game_name] ?? RULES.holdem;
  }

  abandon(seat) {
    this.hand.abandon(seat);
  }

  catchUp(visitor) {
    this.hand?.tellStrength(visitor);
    super.catchUp(visitor);
  }

  repeatTurn(visitor) {
    if (this.hand) visitor.tellFlat('prompt', this.turn.prompt);
    else super.repeatTurn(visitor);
  }

  commandsFor(account) {
    return { ...super.commandsFor(account), cardbar: Boolean(this.visitors.get(account).cardbar) };
  }

  lookFor(viewer) {
    const { hand } = this;
    return {
      ...super.lookFor(viewer),
      dealer_seat: this.dealer?.uid ?? '-1',
      ...(hand && { pot: hand.pot, shared_cards: hand.board, max_chip: hand.highestBet, last_raise: hand.lastRaise }),
    };
  }

  /** The occupied seats clockwise from the dealer's left. */
  #afterDealer() {
    const first = (this.dealer?.index ?? -1) + 1;
    return [...this.seats.slice(first), ...this.seats.slice(0, first)].filter(Boolean);
  }
}

module.exports = { PokerTable };
