'use strict';

const { ACE, FULL_DECK, rankOf } = require('./cards');
const { Deck } = require('./deck');
const { sum } = require('./pots');
const { Table } = require('./table');

const BLACKJACK = 21;
const DEALER_STANDS_ON = 17;
const LARGEST_BET_IN_BLINDS = 10;
const SECONDS = { action: 0.6, card: 0.9, result: 2.5 };
/** A prompt's amount that is not on offer. */
const NONE = 'null';

const valueOf = (card) => (rankOf(card) === ACE ? 1 : Math.min(rankOf(card), 10));

function totalOf(cards) {
  const hard = sum(cards.map(valueOf));
  return hard <= 11 && cards.some((card) => rankOf(card) === ACE) ? hard + 10 : hard;
}

const isNatural = (cards) => cards.length === 2 && totalOf(cards) === BLACKJACK;

/** What a finished hand returns for each chip on it. */
function returnOn({ cards, wasSplit }, dealerCards) {
  const [own, dealers] = [totalOf(cards), totalOf(dealerCards)];
  if (isNatural(cards) && !wasSplit) return isNatural(dealerCards) ? 1 : 2.5;
  if (own > BLACKJACK || isNatural(dealerCards)) return 0;
  return dealers > BLACKJACK ? 2 : Math.sign(own - dealers) + 1;
}

/** Blackjack against the house, whose second card is drawn after everybody has played. */
class BlackjackTable extends Table {
  smallestStack = this.kind.big_blind;
  dealerCards = [];
  /** By seat, this round's { hands, insurance }. A hand is { cards, bet, wasSplit }. */
  #boxes = new Map();
  #lastBets = new WeakMap();
  #deck;

  *playRound() {
    const players = this.seated;
    this.#deck = new Deck(this.random, [...FULL_DECK, ...FULL_DECK], this.knobs.deals.shift());
    this.startRound();

    for (const seat of players) if (seat.inRound) yield* this.#takeBet(seat);
    if (this.#playing().length > 0) {
      yield* this.#deal();
      for (const seat of players) if (seat.inRound) yield* this.#offerInsurance(seat);
      for (const seat of players) if (seat.inRound) yield* this.#playHands(seat);
      while (totalOf(this.dealerCards) < DEALER_STANDS_ON) yield* this.#drawForDealer();
    }
    this.#payOut(players);
    yield SECONDS.result;
  }

  lookFor(viewer) {
    return { ...super.lookFor(viewer), shared_cards: this.dealerCards };
  }

  #playing() {
    return this.seated.filter((seat) => seat.inRound);
  }

  /** Also stops the seat's turn ring. The client adds `amount` to the marker, which a dealer's card clears. */
  *#showStake(event, seat, cost = 0) {
    const onMarker = seat.bet;
    seat.pay(cost);
    Object.assign(seat, { bet: seat.staked, action: 'bet_blackjack' });
    this.broadcast(event, { uid: seat.uid, amount: seat.bet - onMarker, chips: seat.stack });
    yield SECONDS.action;
  }

  *#takeBet(seat) {
    const least = this.kind.big_blind;
    const most = Math.min(seat.stack, least * LARGEST_BET_IN_BLINDS);
    const last = this.#lastBets.get(seat);
    const amountOf = ({ move, amount }) => ({ bet: Number(amount), repeat: last })[move];

    const answer = yield* this.ask(seat, {
      prompt: { min_coins: String(least), max_coins: String(most), repeat: last <= most ? String(last) : NONE,
        stand: false, hit: false, split: false, double: NONE },
      allows: (tried) => Number.isInteger(amountOf(tried)) && amountOf(tried) >= least && amountOf(tried) <= most,
      botAnswer: () => ({ move: 'bet', amount: Math.min(most, least * this.random.between(1, 5)) }),
    });
    if (!seat.inRound) return;
    if (!answer) {
      seat.inRound = false;
      this.broadcast('fold', { uid: seat.uid, prompt: {} });
      yield SECONDS.action;
      return;
    }
    const bet = amountOf(answer);
    this.#lastBets.set(seat, bet);
    this.#boxes.set(seat, { hands: [{ cards: [], bet }], insurance: 0 });
    yield* this.#showStake('bet', seat, bet);
  }

  *#deal() {
    for (const seat of this.#playing()) {
      Object.assign(seat, { cards: this.#deck.dealTo(seat, 2), shown: true });
      this.#boxes.get(seat).hands[0].cards = [...seat.cards];
    }
    this.broadcast('deal', { deals: this.#playing().map((seat) => [seat.index, seat.cards]) });
    yield SECONDS.card;
    yield* this.#drawForDealer();
  }

  *#drawForDealer() {
    const card = this.#deck.draw();
    this.dealerCards.push(card);
    for (const seat of this.seated) Object.assign(seat, { bet: 0, action: null });
    this.broadcast('seeDealerCard', { cards: [card], totalCardValues: String(totalOf(this.dealerCards)) });
    yield SECONDS.card;
  }

  *#drawFor(seat, hand) {
    const card = this.#deck.draw();
    hand.cards.push(card);
    seat.cards = this.#boxes.get(seat).hands.flatMap(({ cards }) => cards);
    this.broadcast('deal', { deals: [[seat.index, [card]]] });
    // A seat has one row of cards, in which split hands lie one after the other.
    if (hand.wasSplit) this.broadcast('seecard', { uid: seat.uid, cards: seat.cards });
    yield SECONDS.card;
  }

  *#offerInsurance(seat) {
    const cost = Math.floor(seat.staked / 2);
    // Only a later prompt closes the client's question, and a natural gets none.
    if (rankOf(this.dealerCards[0]) !== ACE || cost > seat.stack || isNatural(seat.cards)) return;
    const answer = yield* this.ask(seat, {
      event: 'insuranceTimer',
      allows: ({ move }) => move === 'insurance',
      botAnswer: () => ({ insurance: this.random.pick(['yes', 'no', 'no']) }),
    });
    if (!seat.inRound) return;
    const box = this.#boxes.get(seat);
    if (answer?.insurance === 'yes') box.insurance = cost;
    yield* this.#showStake(box.insurance ? 'bet' : 'stand', seat, box.insurance);
  }

  *#playHands(seat) {
    const { hands } = this.#boxes.get(seat);
    for (const hand of hands) {
      while (seat.inRound && totalOf(hand.cards) < BLACKJACK) {
        const move = hand.cards.length < 2 ? 'hit' : yield* this.#askForMove(seat, hand);
        if (!seat.inRound || move === 'stand') break;

        if (move !== 'hit') {
          const { bet } = hand;
          if (move === 'double') hand.bet += bet;
          else hands.push({ cards: [hand.cards.pop()], bet, wasSplit: (hand.wasSplit = true) });
          yield* this.#showStake('bet', seat, bet);
        }
        if (seat.inRound) yield* this.#drawFor(seat, hand);
        if (move === 'double') break;
      }
    }
    if (seat.inRound) yield* this.#showStake('stand', seat);
  }

  *#askForMove(seat, { cards, bet, wasSplit }) {
    const canMatch = cards.length === 2 && seat.stack >= bet;
    const moves = {
      stand: true,
      hit: true,
      double: canMatch ? String(bet) : null,
      split: canMatch && !wasSplit && valueOf(cards[0]) === valueOf(cards[1]),
    };
    const total = totalOf(cards);
    const dealerIsWeak = totalOf(this.dealerCards) < 7;
    const usual = total < (dealerIsWeak ? 12 : DEALER_STANDS_ON) ? 'hit' : 'stand';

    const answer = yield* this.ask(seat, {
      prompt: { min_coins: NONE, max_coins: NONE, repeat: NONE, ...moves, double: moves.double ?? NONE },
      allows: ({ move }) => Boolean(moves[move]),
      botAnswer: () => ({ move: moves.double && total === 11 ? 'double' : usual }),
    });
    return answer?.move ?? 'stand';
  }

  #payOut(players) {
    const results = this.#playing().map((seat) => {
      const { hands, insurance } = this.#boxes.get(seat);
      const returned = sum(hands.map((hand) => Math.floor(hand.bet * returnOn(hand, this.dealerCards)))) +
        (isNatural(this.dealerCards) ? 3 * insurance : 0);
      seat.stack += returned;
      this.reward(seat, returned > seat.staked);
      return { seat: { ...seat }, winnings: returned > seat.staked ? returned : 0 };
    });
    players.forEach((seat) => seat.clear());
    this.dealerCards = [];
    this.#boxes.clear();

    // Watchers need one such event to end their round, even if every player has left.
    for (const { account } of this.seated.length ? this.seated : players.slice(0, 1)) {
      this.broadcast('blackJackGameOver', this.profileOf(account));
    }
    for (const { seat, winnings } of results) this.report(seat, winnings, { holeCards: seat.cards });
  }
}

module.exports = { BlackjackTable };
