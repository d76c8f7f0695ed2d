'use strict';

const { parseCards } = require('./cards');

/** The shuffled cards of one round, some of which a test may have chosen. */
class Deck {
  /** `hands` holds hole cards by uid and `board` the cards drawn after those, as texts like "As Td". */
  constructor(random, cards, { hands = {}, board } = {}) {
    this.cards = random.shuffled(cards);
    this.hands = new Map(Object.entries(hands).map(([uid, text]) => [uid, this.take(parseCards(text))]));
    this.board = this.take(parseCards(board));
  }

  holds(cards) {
    return new Set(cards).size === cards.length && cards.every((card) => this.cards.includes(card));
  }

  take(cards) {
    this.cards = this.cards.filter((card) => !cards.includes(card));
    return cards;
  }

  dealTo({ uid }, count) {
    return this.hands.get(uid) ?? this.cards.splice(0, count);
  }

  draw() {
    return this.board.shift() ?? this.cards.shift();
  }
}

module.exports = { Deck };
