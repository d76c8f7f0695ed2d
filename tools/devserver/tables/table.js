'use strict';

const { Refusal } = require('../refusal');
const { hireBot } = require('./bots');
const { FACE_DOWN } = require('./cards');
const { Seat } = require('./seat');
const { Visitor } = require('./visitor');

const TURN_SECONDS = { fast: 15, slow: 25 };
/** The client shows a turn a little after it is sent. */
const GRACE_SECONDS = 1;
const BETWEEN_ROUNDS_SECONDS = 1.2;
const EXPERIENCE = { played: 5, won: 20 };

/**
 * What every table does: visitors, seats, bots, turns and the loop of rounds. A game adds
 * `playRound`, a generator that yields the seconds to wait before it goes on.
 */
class Table {
  /** By seat number; a free seat is null. */
  seats;
  /** By account. */
  visitors = new Map();
  /** The question that the table is waiting on. */
  turn = null;
  rounds = 0;
  fewestPlayers = 1;
  /** The missed turns after which a player is stood up. */
  patience = 2;
  smallestStack = 1;

  #script = this.#run();
  #cancelWait = () => {};
  #hasNewFaces = false;

  /** `kind` is an entry of the "/games" listing; a private table's `room` is also its code. */
  constructor(server, kind, room, isPrivate) {
    Object.assign(this, { server, kind, room, isPrivate, random: server.random, knobs: server.tables.knobs });
    this.seats = Array(kind.max_seats).fill(null);
  }

  get name() {
    return this.isPrivate ? 'private' : this.kind.game_name;
  }

  get gameId() {
    return this.rounds ? `${this.room}-${this.rounds}` : null;
  }

  get turnSeconds() {
    return this.knobs.turnSeconds ?? TURN_SECONDS[this.kind.timer_type];
  }

  get seated() {
    return this.seats.filter(Boolean);
  }

  get freeSeats() {
    return [...this.seats.keys()].filter((index) => !this.seats[index]);
  }

  /** Whether the lobby may send one more player here. */
  get hasRoom() {
    return !this.isPrivate && this.freeSeats.length > this.#watchers().length;
  }

  seatOf(account) {
    return this.seated.find((seat) => seat.account === account);
  }

  // Coming and going

  enter(account, options) {
    const visitor = new Visitor(this.server, account, options);
    this.visitors.set(account, visitor);
    account.table = this;
    if (this.visitors.size === 1) {
      this.arrangeBots();
      this.#wait(2);
    }
    this.#showTable('entergame', visitor);
    this.welcome(visitor);
    visitor.waitForScene();
    this.catchUp(visitor);
  }

  /** Who asked for the largest buy-in is seated at once; anybody else picks a seat and an amount. */
  welcome({ account, buyInMax }) {
    if (!buyInMax || this.freeSeats.length === 0) return;
    this.sit(account, this.random.pick(this.freeSeats), Math.min(account.chips, this.kind.max_coins));
  }

  comeBack(account) {
    const visitor = this.visitors.get(account);
    visitor.isAway = false;
    visitor.dropHeldEvents();
    this.#showTable('relogin', visitor);
    visitor.waitForScene();
    this.catchUp(visitor);
  }

  /** Sends what a visitor needs beyond the look. */
  catchUp(visitor) {
    if (this.turn?.seat.account === visitor.account) this.repeatTurn(visitor);
  }

  /** A player keeps the seat for a while; a watcher is gone. */
  loseConnection(account) {
    const visitor = this.visitors.get(account);
    visitor.isAway = true;
    visitor.dropHeldEvents();
    if (!this.seatOf(account)) this.leave(account);
  }

  /** Returns the response of "leave", after which the player is sent nothing more. */
  leave(account) {
    this.visitors.get(account).dropHeldEvents();
    this.visitors.delete(account);
    const seat = this.seatOf(account);
    if (seat) this.standUp(seat);
    account.table = null;

    const response = { profile: this.profileOf(account), look: this.#viewers() };
    this.broadcast('leave', response);
    if (this.visitors.size === 0) this.#close();
    return response;
  }

  takeSeat(account, index, chips) {
    const refuse = (code) => new Refusal(code, { where: index });
    if (!this.commandsFor(account).takeseat || this.seats[index] !== null) throw refuse('seatTaken');
    if (!Number.isInteger(chips) || chips < this.kind.min_coins || chips > this.kind.max_coins) {
      throw refuse('invalidBuyIn');
    }
    if (chips > account.chips) throw refuse('lowChips');
    this.sit(account, index, chips);
  }

  sit(account, index, price, stack = price) {
    account.chips -= price;
    account.table = this;
    this.seats[index] = new Seat(index, account, stack);
    this.#hasNewFaces = true;
    this.#announce('takeseat', account, { where: index });
    this.server.emit('seated', account, this);
  }

  /** What the player has staked in a running round stays on the table. */
  standUp(seat) {
    const { account } = seat;
    if (seat.inRound) this.abandon(seat);
    if (this.turn?.seat === seat) this.endTurn();
    account.chips += this.cashOut(seat);
    seat.stack = 0;
    this.seats[seat.index] = null;
    if (account.isBot) account.table = null;
    this.#announce('unseat', account);
    this.server.emit('unseated', account, this);
  }

  abandon(seat) {
    seat.inRound = false;
  }

  cashOut(seat) {
    return seat.stack;
  }

  // Between rounds

  /** Buys in again or stands up whoever cannot or does not play on. */
  tidy() {
    for (const seat of this.seated) {
      const { account } = seat;
      const isBroke = seat.stack < this.smallestStack;
      const topUp = Math.min(seat.buyIn - seat.stack, account.chips);
      const buysAgain = this.visitors.get(account)?.autoReBuy && seat.stack + topUp >= this.kind.min_coins;

      if (seat.missedTurns >= this.patience || (isBroke && !buysAgain)) {
        this.standUp(seat);
      } else if (isBroke) {
        account.chips -= topUp;
        seat.stack += topUp;
      }
    }
    this.arrangeBots();
  }

  /** Bots fill most of the table, but leave a seat for every person. */
  arrangeBots() {
    const { max_seats: size, max_coins: most, big_blind: step } = this.kind;
    const usual = this.isPrivate ? 2 : Math.floor(size * 0.7);
    const wanted = Math.max(0, Math.min(this.knobs.bots ?? usual, size - this.visitors.size));
    const bots = this.seated.filter((seat) => seat.account.isBot);

    bots.slice(wanted).forEach((seat) => this.standUp(seat));
    for (let count = bots.length; count < wanted; count++) {
      this.seatBot(most - step * this.random.between(0, most / step / 2));
    }
  }

  seatBot(price, stack) {
    this.sit(hireBot(this.server, price), this.random.pick(this.freeSeats), price, stack);
  }

  get canStart() {
    return this.seated.length >= this.fewestPlayers;
  }

  // A round

  /** Deals everybody in. `placeBets` runs before the table is told. */
  startRound(placeBets = () => {}) {
    this.rounds++;
    for (const seat of this.seated) {
      seat.inRound = true;
      // Only this event brings a greyed seat's colour back.
      this.broadcast('ready', { uid: seat.uid });
    }
    placeBets();
    const room = { ...this.lookFor(null), user_ontable_chips: this.bets() };
    this.broadcast('gamestart', { room, current_big_blind: this.bigBlind });
  }

  get bigBlind() {
    return this.kind.big_blind;
  }

  /** Counts the round for a player. Experience comes first, so that the result's profiles show it. */
  reward({ account }, won) {
    account.gamesPlayed++;
    this.server.grantExperience(account, won ? EXPERIENCE.won : EXPERIENCE.played);
  }

  report({ account, staked }, winnings, details = {}) {
    const { game_name: game } = this.kind;
    this.server.emit('handPlayed', account,
      { game, table: this, won: winnings > 0, winnings, staked, rank: '', cards: [], ...details });
  }

  /**
   * Gives a seat its turn and returns the answer, { move, ...payload }, or nothing if none came.
   * `allows` judges a person's answer and `botAnswer` makes a bot's.
   */
  *ask(seat, { event = 'moveturn', seconds = this.turnSeconds, botSeconds = this.knobs.botSeconds, prompt, details, allows, botAnswer }) {
    this.turn = { seat, event, seconds, prompt, details, allows, deadline: this.server.now() + seconds };
    for (const visitor of this.visitors.values()) this.tellTurn(visitor, seconds);

    const { isBot } = seat.account;
    const answer = yield isBot ? botSeconds ?? 0.5 + 1.2 * this.random.next() : seconds + GRACE_SECONDS;
    const ranOut = this.turn !== null;
    this.turn = null;
    if (isBot) return ranOut ? botAnswer() : undefined;
    if (answer) seat.missedTurns = 0;
    else if (ranOut) seat.missedTurns++;
    return answer;
  }

  /** A player's request to make a move. */
  act(account, answer) {
    const { turn } = this;
    if (turn?.seat.account !== account) throw new Refusal('notYourTurn');
    if (turn.allows(answer)) return this.endTurn(answer);

    // The client has disabled its buttons, and only a prompt brings them back.
    this.server.after(0, () => this.turn === turn && this.repeatTurn(this.visitors.get(account)));
    throw new Refusal('invalidAction');
  }

  endTurn(answer) {
    this.turn = null;
    this.#wait(0, answer);
  }

  secondsUntil(time) {
    return Math.max(0, Math.round((time - this.server.now()) * 10) / 10);
  }

  tellTurn(visitor, countdown) {
    const { seat, event, prompt, details } = this.turn;
    const isOwn = seat.account === visitor.account;
    visitor.tell(event, { uid: seat.uid, countdown, ...details?.(countdown), ...(isOwn && { prompt }) });
  }

  repeatTurn(visitor) {
    this.tellTurn(visitor, this.secondsUntil(this.turn.deadline));
  }

  // What the clients are told

  broadcast(event, response) {
    for (const visitor of this.visitors.values()) visitor.tell(event, response);
  }

  profileOf(account) {
    const seat = this.seatOf(account);
    return {
      ...this.server.accounts.profileOf(account),
      seat: seat?.index ?? -1,
      coins: String(seat?.stack ?? 0),
      is_ingame: seat?.inRound ?? false,
      turn_timer: seat && this.turn?.seat === seat ? this.secondsUntil(this.turn.deadline) : 0,
      receivegifts: seat?.gift ?? '',
    };
  }

  commandsFor(account) {
    const isSeated = Boolean(this.seatOf(account));
    return {
      takeseat: !isSeated,
      unseat: isSeated,
      inapppurchase: true,
      switchtable: !this.isPrivate,
      invite: isSeated,
      cardbar: false,
    };
  }

  /** A seat's cards as `viewer` may see them. */
  cardsOf(seat, viewer) {
    return seat.shown || seat.account === viewer ? seat.cards : seat.cards.map(() => FACE_DOWN);
  }

  bets() {
    return this.seated.filter((seat) => seat.action).map(({ uid, bet, action }) => ({ uid, chips: bet, action }));
  }

  /** The table as `viewer` sees it. Between rounds it is bare: a returning client would not clear it. */
  lookFor(viewer) {
    const playing = this.seated.filter((seat) => seat.inRound);
    return {
      id: this.room,
      gameId: this.gameId,
      name: this.name,
      ...(this.isPrivate && { pinfo: { code: String(this.room), game_name: this.kind.game_name } }),
      options: { ...this.kind, turn_countdown: this.turnSeconds },
      gamers: this.seated.map((seat) => this.profileOf(seat.account)),
      dealer_seat: '-1',
      pot: 0,
      shared_cards: [],
      cards: Object.fromEntries(playing.map((seat) => [seat.index, this.cardsOf(seat, viewer)])),
      user_ontable_chips: this.bets(),
      ...this.#viewers(),
    };
  }

  #watchers() {
    return [...this.visitors.keys()].filter((account) => !this.seatOf(account));
  }

  #viewers() {
    return { viewers_count: this.#watchers().length };
  }

  #showTable(event, visitor) {
    const { account } = visitor;
    visitor.hasLook = true;
    visitor.tell(event,
      { profile: this.profileOf(account), look: this.lookFor(account), cmds: this.commandsFor(account) });
  }

  #announce(event, account, fields) {
    const response = { ...fields, profile: this.profileOf(account), look: this.#viewers() };
    for (const visitor of this.visitors.values()) {
      if (visitor.hasLook && this.tellsOfSeat(visitor, event, account)) {
        visitor.tell(event, { ...response, cmds: this.commandsFor(visitor.account) });
      }
    }
  }

  tellsOfSeat() {
    return true;
  }

  // The loop

  *#run() {
    for (;;) {
      this.#prepare();
      this.broadcast('startsoon', { room: { gamers: this.seated.map((seat) => this.profileOf(seat.account)) } });
      for (const { uid } of this.seated) this.broadcast('ready', { uid });
      this.#refreshCommands();
      yield BETWEEN_ROUNDS_SECONDS;

      if (!this.#isReady()) {
        while (!this.#isReady()) {
          yield 1;
          this.#prepare();
        }
        this.#refreshCommands();
        this.broadcast('countdown', { seat: -1 });
        yield BETWEEN_ROUNDS_SECONDS;
        this.broadcast('countdown', { seat: 0 });
      }
      if (this.canStart) yield* this.playRound();
    }
  }

  #isReady() {
    return this.canStart && ![...this.visitors.values()].some((visitor) => visitor.isLoading);
  }

  #prepare() {
    this.tidy();
    for (const account of this.#watchers()) {
      if (!account.socket) this.leave(account);
    }
  }

  /** Gives new neighbours their gift buttons. In a round it would cover the action panel. */
  #refreshCommands() {
    if (!this.#hasNewFaces) return;
    this.#hasNewFaces = false;
    for (const visitor of this.visitors.values()) visitor.tellFlat('cmd', this.commandsFor(visitor.account));
  }

  #wait(seconds, answer) {
    this.#cancelWait();
    if (this.visitors.size === 0) return;
    this.#cancelWait = this.server.after(seconds, () => this.#wait(this.#script.next(answer).value));
  }

  #close() {
    this.#cancelWait();
    this.seated.forEach((seat) => this.standUp(seat));
    this.server.tables.delete(this.room);
  }
}

module.exports = { Table };
