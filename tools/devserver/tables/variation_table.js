'use strict';

const { PokerTable } = require('./poker_table');
const { RULES } = require('./rules');

/** The picker shows its icons by position. */
const VARIATIONS = ['holdem', 'omaha', 'lowhands', 'redpoker'];
const CHOOSING_SECONDS = 10;
const ANNOUNCING_SECONDS = 1;

/** Dealer's choice: whoever has the button picks the hand's game. */
class VariationTable extends PokerTable {
  variation = null;

  *chooseRules() {
    const answer = yield* this.ask(this.dealer, {
      event: 'choose_variation',
      seconds: CHOOSING_SECONDS,
      botSeconds: this.knobs.botChoosingSeconds ?? this.knobs.botSeconds,
      details: (left) => ({ var_types: VARIATIONS, timer: CHOOSING_SECONDS, current_timer: left }),
      allows: ({ move, selected }) => move === 'select_variation' && Boolean(VARIATIONS[selected - 1]),
      botAnswer: () => ({ selected: this.random.between(1, VARIATIONS.length) }),
    });
    if (!answer) this.broadcast('variationNeedReset');

    this.variation = VARIATIONS[(answer?.selected ?? 1) - 1];
    this.broadcast('select_variation', { selected_variation: this.variation });
    yield ANNOUNCING_SECONDS;
    return RULES[this.variation];
  }

  catchUp(visitor) {
    // The client reads the look's variation only at a public table.
    if (this.isPrivate && this.hand) visitor.tell('select_variation', { selected_variation: this.variation });
    super.catchUp(visitor);
  }

  lookFor(viewer) {
    return { ...super.lookFor(viewer), selected_variation: this.hand && this.variation };
  }
}

module.exports = { VariationTable };
