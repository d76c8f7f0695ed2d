// A card is its code on the wire: 16 times the suit (1 to 4) plus the rank (2 to 14).
'use strict';

const RANKS = '23456789TJQKA';
const SUITS = 'dchs';
const FACE_DOWN = 0;
const ACE = 14;

const rankOf = (card) => card & 15;
const suitOf = (card) => card >> 4;
/** Such as "Ts" for the ten of spades. */
const nameOf = (card) => RANKS[rankOf(card) - 2] + SUITS[suitOf(card) - 1];

const FULL_DECK = [1, 2, 3, 4].flatMap((suit) => [...RANKS].map((_, index) => suit * 16 + index + 2));

/** The cards named in a text such as "As Td"; a word that is no card gives undefined. */
const parseCards = (text = '') => (String(text).match(/\w+/g) ?? [])
  .map((word) => FULL_DECK.find((card) => nameOf(card).toLowerCase() === word.toLowerCase()));

module.exports = { ACE, FACE_DOWN, FULL_DECK, nameOf, parseCards, rankOf, suitOf };
