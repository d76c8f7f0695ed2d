'use strict';

const { Refusal } = require('../refusal');
const { pokerMove } = require('./bots');
const { Deck } = require('./deck');
const { HandRecord } = require('./hand_record');
const { dividePots, sum } = require('./pots');

/** Each a little more than the client takes to show it. */
const SECONDS = { blinds: 0.6, deal: 0.8, action: 0.6, reveal: 1.5, showdown: 3.8, pot: 2.5 };
const STREETS = [3, 1, 1];
const NO_PROMPT = { fold: false, check: false, call: null, raise: null, all_in: null };

/** One hand of poker, from the blinds to the pay-out. */
class PokerHand {
  board = [];
  /** Who has moved on this street. */
  #acted = new Set();

  /** `players` are seats in playing order, the dealer last. */
  constructor(table, rules, players) {
    Object.assign(this, { table, rules, players, bigBlind: table.bigBlind, lastRaise: table.bigBlind });
    this.deck = new Deck(table.random, rules.deck, table.knobs.deals.shift());
    this.record = new HandRecord(table, players);
  }

  get live() {
    return this.players.filter((seat) => seat.inRound);
  }

  get pot() {
    return sum(this.players.map((seat) => seat.staked));
  }

  get highestBet() {
    return Math.max(0, ...this.live.map((seat) => seat.bet));
  }

  /** Returns the seconds that the client needs for the showdown. */
  *play() {
    // Of two players, the dealer posts the small blind.
    const small = this.players.length === 2 ? 1 : 0;
    this.table.startRound(() => {
      this.#postBlind(small, 'small_blind', this.bigBlind / 2);
      this.#postBlind(small + 1, 'big_blind', this.bigBlind);
    });
    yield SECONDS.blinds;
    this.#dealHoleCards();
    yield SECONDS.deal;
    yield* this.#bettingRound(small + 2);

    for (const count of STREETS) {
      if (this.live.length < 2) break;
      if (this.live.filter((seat) => seat.stack > 0).length < 2) {
        this.#showCards();
        yield SECONDS.reveal;
      }
      this.#dealBoard(count);
      yield SECONDS.deal;
      yield* this.#bettingRound(0);
    }
    return this.#payOut();
  }

  /** A player stands up in mid-hand. The last one left takes the pot along. */
  abandon(seat) {
    if (this.live.length === 1) {
      seat.stack += this.pot;
      this.players.forEach((player) => { player.staked = 0; });
    }
    seat.inRound = false;
    this.record.add('fold', seat);
    const { turn } = this.table;
    if (turn && this.live.length < 2) this.table.endTurn();
  }

  tellStrength(visitor) {
    const seat = this.table.seatOf(visitor.account);
    if (!visitor.cardbar || !seat?.inRound || seat.cards.length === 0) return;
    const { rules, board } = this;
    const { rank, level, cards } = rules.rate(seat.cards, board);
    // Kickers do not glow.
    const telling = [1, 2, 4, 3, 5, 5, 5, 4, 5, 5][level];
    visitor.tell('card_bar', {
      uid: seat.uid,
      card_status: rank,
      // The client turns the bar round for low hands, but only at a table of this name.
      bar: this.table.name === 'variation' ? rules.height(seat.cards, board) : rules.strength(seat.cards, board),
      user_cards: cards.slice(0, telling),
      need_cards: rules.hints(seat.cards, board),
    });
  }

  /** For the card test panel: exchanges a player's hole cards for undealt ones. */
  setHoleCards(account, cards) {
    const seat = this.table.seatOf(account);
    if (!seat?.inRound || cards.length !== seat.cards.length || !this.deck.holds(cards)) {
      throw new Refusal('invalidCards');
    }
    this.deck.cards.push(...seat.cards);
    seat.cards = this.deck.take(cards);
    const visitor = this.table.visitors.get(account);
    visitor.tell('setCards', { uid: seat.uid, cards });
    this.tellStrength(visitor);
  }

  /** For the card test panel: chooses the next cards of the board. */
  setBoard(cards) {
    if (cards.length > sum(STREETS) || !this.deck.holds(cards)) throw new Refusal('invalidCards');
    this.deck.board.unshift(...this.deck.take(cards));
  }

  #postBlind(position, action, amount) {
    const seat = this.players[position % this.players.length];
    seat.action = action;
    this.record.add(action, seat, { amount: seat.pay(amount) });
  }

  #dealHoleCards() {
    const { table, live } = this;
    for (const seat of live) {
      seat.cards = this.deck.dealTo(seat, this.rules.holeCards);
      this.record.addCards(seat);
    }
    for (const visitor of table.visitors.values()) {
      visitor.tell('deal', { deals: live.map((seat) => [seat.index, table.cardsOf(seat, visitor.account)]) });
      this.tellStrength(visitor);
    }
  }

  #dealBoard(count) {
    const cards = Array.from({ length: count }, () => this.deck.draw());
    this.board.push(...cards);
    this.lastRaise = this.bigBlind;
    this.#acted.clear();
    for (const seat of this.players) Object.assign(seat, { bet: 0, action: null });

    this.table.broadcast('deal', { deals: [[-1, cards]] });
    for (const visitor of this.table.visitors.values()) this.tellStrength(visitor);
  }

  #showCards() {
    for (const seat of this.live.filter(({ shown }) => !shown)) {
      seat.shown = true;
      this.table.broadcast('seecard', { uid: seat.uid, cards: seat.cards });
    }
  }

  #hasRival(seat) {
    return this.live.some((other) => other !== seat && other.stack > 0);
  }

  #mustAct(seat) {
    if (!seat.inRound || seat.stack === 0 || this.live.length < 2) return false;
    return seat.bet < this.highestBet || (!this.#acted.has(seat) && this.#hasRival(seat));
  }

  *#bettingRound(first) {
    for (let position = first; this.players.some((seat) => this.#mustAct(seat)); position++) {
      const seat = this.players[position % this.players.length];
      if (!this.#mustAct(seat)) continue;

      const answer = yield* this.#askForMove(seat);
      if (!seat.inRound || this.live.length < 2) continue;
      this.#move(seat, answer);
      yield SECONDS.action;
    }
  }

  *#askForMove(seat) {
    const { table, rules, bigBlind, pot } = this;
    const { stack } = seat;
    const owed = this.highestBet - seat.bet;
    // An all-in short of a full raise does not reopen the betting.
    const mayRaise = this.#hasRival(seat) && (!this.#acted.has(seat) || owed >= this.lastRaise);
    const range = { min: this.highestBet + this.lastRaise, max: seat.bet + stack };
    const raise = !rules.allInOrFold && mayRaise && range.min < range.max ? range : null;
    const canPass = !rules.allInOrFold && owed < stack;
    const canGoAllIn = mayRaise || !canPass;

    const prompt = {
      fold: true,
      check: canPass && owed === 0,
      call: canPass && owed > 0 ? String(owed) : null,
      raise: raise && [owed, raise.min, raise.max].join(),
      all_in: canGoAllIn ? String(stack) : null,
    };
    const isInRange = (amount) => Number.isInteger(amount) && amount >= raise.min && amount <= raise.max;
    const think = () => pokerMove(table.random,
      { strength: rules.strength(seat.cards, this.board), pot, stack, bigBlind, owed, canPass, raise, canGoAllIn });

    this.record.add('moveturn', seat);
    const answer = yield* table.ask(seat, {
      prompt,
      allows: (tried) => Boolean(prompt[tried.move]) && (tried.move !== 'raise' || isInRange(Number(tried.raise))),
      botAnswer: () => table.knobs.botMove?.(prompt, seat) ?? think(),
    });
    return answer ?? { move: prompt.check ? 'check' : 'fold' };
  }

  #move(seat, { move, raise }) {
    const { highestBet } = this;
    const cost = { call: highestBet - seat.bet, raise: Number(raise) - seat.bet, all_in: seat.stack }[move];
    const paid = seat.pay(cost ?? 0);
    seat.action = seat.stack === 0 ? 'all_in' : move;
    seat.inRound = move !== 'fold';
    this.lastRaise = Math.max(this.lastRaise, seat.bet - highestBet);
    this.#acted.add(seat);

    const amounts = { call: { call: paid }, raise: { current_chips: seat.bet }, all_in: { raise: paid } };
    this.record.add(seat.action, seat, { amount: paid });
    this.table.broadcast(seat.action,
      { uid: seat.uid, pot: this.pot, chips: seat.stack, ...amounts[seat.action], prompt: NO_PROMPT });
  }

  /** Each contender's share of a pot. Odd chips go to those nearest the dealer's left. */
  #sharesOf({ amount, contenders }, ratings) {
    const beats = (a, b) => a !== b && this.rules.compare(ratings.get(a), ratings.get(b)) < 0;
    const winners = contenders.filter((seat) => !contenders.some((other) => beats(other, seat)));
    return new Map(winners.map((seat, index) =>
      [seat, Math.floor(amount / winners.length) + (index < amount % winners.length ? 1 : 0)]));
  }

  #payOut() {
    const { table, live } = this;
    const isShowdown = live.length > 1;
    const ratings = new Map(isShowdown ? live.map((seat) => [seat, this.rules.rate(seat.cards, this.board)]) : []);
    const pots = dividePots(this.players).map((pot) => ({ ...pot, shares: this.#sharesOf(pot, ratings) }));
    const winningsOf = (seat) => sum(pots.map(({ name, shares }) => (name !== 'returnpot' && shares.get(seat)) || 0));

    const stayed = this.players.filter((seat) => table.seated.includes(seat));
    for (const seat of stayed) table.reward(seat, winningsOf(seat) > 0);

    // The client pays the last pot first, and shows the stacks of each record as it goes.
    const records = pots.reduceRight((paid, { name, amount, contenders, shares }) => {
      for (const [seat, share] of shares) seat.stack += share;
      const players = contenders.map((seat) => ({
        ...table.profileOf(seat.account),
        prize: shares.get(seat) ?? 0,
        rank: ratings.get(seat)?.rank ?? '',
        rankCards: ratings.get(seat)?.cards ?? [],
        cards: isShowdown ? seat.cards : [],
      }));
      return [{ pot: String(amount), msg: name, players }, ...paid];
    }, []);
    table.broadcast('gameover', records);

    this.record.finish(live.filter((seat) => winningsOf(seat) > 0), isShowdown ? live : []);
    for (const seat of stayed) {
      const { rank = '', cards = [] } = ratings.get(seat) ?? {};
      table.report(seat, winningsOf(seat), { rank, cards, holeCards: seat.cards });
    }
    this.players.forEach((seat) => seat.clear());
    return SECONDS.showdown + SECONDS.pot * pots.length;
  }
}

module.exports = { PokerHand };
