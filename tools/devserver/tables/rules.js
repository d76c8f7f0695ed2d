'use strict';

const { Hand } = require('pokersolver');
const { FULL_DECK, nameOf, rankOf, suitOf } = require('./cards');

const RANK_NAMES = ['highcard', 'onepair', 'twopair', 'threeofakind', 'straight', 'flush', 'fullhouse',
  'fourofakind', 'straightflush', 'royalflush'];
/** Where each rank begins on the strength bar; the hand's top card leads towards the next. */
const STRENGTHS = [5, 30, 58, 70, 78, 85, 92, 97, 99, 100, 100];
const MOST_HINTS = 2;

const choose = (items, count) => (count === 0 ? [[]] : items.flatMap((item, index) =>
  choose(items.slice(index + 1), count - 1).map((rest) => [item, ...rest])));

/** What sets one poker game apart from the others, and how it rates a hand. */
class Rules {
  constructor({ holeCards = 2, deck = FULL_DECK, lowestWins = false, allInOrFold = false } = {}) {
    Object.assign(this, { holeCards, deck, lowestWins, allInOrFold });
  }

  /** The best hand: its `rank` by name, its `level` from 0, its `cards` and the solver's `solved`. */
  rate(hole, board) {
    // With four hole cards, exactly two of them play.
    const choices = this.holeCards === 2 ? [[...hole, ...board]] : choose(hole, 2).flatMap((two) =>
      choose(board, Math.min(3, board.length)).map((shared) => [...two, ...shared]));
    const [solved] = choices.map((cards) => Hand.solve(cards.map(nameOf))).sort((a, b) => a.compare(b));

    const level = solved.descr === 'Royal Flush' ? RANK_NAMES.length - 1 : solved.rank - 1;
    // The solver calls the ace of a five-high straight "1".
    const names = solved.cards.slice(0, 5).map(({ value, suit }) => value.replace('1', 'A') + suit);
    const cards = names.map((name) => [...hole, ...board].find((card) => nameOf(card) === name));
    return { rank: RANK_NAMES[level], level, cards, solved };
  }

  /** Below 0 when the first rating wins, 0 for a tie. */
  compare(first, second) {
    return first.solved.compare(second.solved) * (this.lowestWins ? -1 : 1);
  }

  /** A rough measure, from 0 to 100, of how high the hand is. */
  height(hole, board) {
    const { level, cards } = this.rate(hole, board);
    const top = (rankOf(cards[0]) - 2) / 13;
    if (board.length === 0) return Math.round(level ? 55 + 35 * top : 2 * (rankOf(cards[0]) + rankOf(cards[1])));

    // What lies on the board is everybody's.
    const isShared = level > 0 && Hand.solve(board.map(nameOf)).rank - 1 === level;
    return Math.round((STRENGTHS[level] + top * (STRENGTHS[level + 1] - STRENGTHS[level])) / (isShared ? 2 : 1));
  }

  strength(hole, board) {
    const height = this.height(hole, board);
    return this.lowestWins ? 100 - height : height;
  }

  /** The suit that would make a flush, or else the ranks that would make a straight. */
  hints(hole, board) {
    if (this.lowestWins || ![3, 4].includes(board.length)) return [];
    const unseen = this.deck.filter((card) => !hole.includes(card) && !board.includes(card));
    const { level } = this.rate(hole, board);

    const draws = (pattern, type, kindOf) => (level >= RANK_NAMES.indexOf(pattern) ? [] :
      [...new Map(unseen.map((card) => [kindOf(card), card])).values()]
        .filter((card) => this.rate(hole, [...board, card]).rank === pattern)
        .map((card) => ({ type, pattern, card })));
    const flush = draws('flush', 'color', suitOf);
    return (flush.length ? flush : draws('straight', 'number', rankOf)).slice(0, MOST_HINTS);
  }
}

/** By the game's or variation's name on the wire. */
const RULES = {
  holdem: new Rules(),
  omaha: new Rules({ holeCards: 4 }),
  lowhands: new Rules({ lowestWins: true }),
  tentoace: new Rules({ deck: FULL_DECK.filter((card) => rankOf(card) >= 10) }),
  redpoker: new Rules({ deck: FULL_DECK.filter((card) => /[dh]$/.test(nameOf(card))) }),
  allin_or_fold: new Rules({ allInOrFold: true }),
};

module.exports = { RANK_NAMES, RULES };
