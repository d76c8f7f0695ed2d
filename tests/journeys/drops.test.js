// Lost connections at random moments of a game, from the version check to the showdown.
//
// Each case is seeded. It picks a moment and a way of losing the connection, and checks the end:
// before the sign-in, the start-up's own message or dialog; after it, the player signed in again, at
// the seat the server kept, with the server's balance. CI plays a short form; QUELLMOOR_DROPS=200
// plays the long one, and QUELLMOOR_DROPS_SHARD=K/N plays every N-th case from case K.
'use strict';

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { journey } = require('./support/journey');
const { playToPayout } = require('./support/payout');
const { shortChips } = require('./support/sitngo');
const { usable } = require('./support/table');
const { Random } = require('../../tools/devserver/random');

const CASES = Number(process.env.QUELLMOOR_DROPS ?? 9);
const [SHARD, SHARDS] = (process.env.QUELLMOOR_DROPS_SHARD ?? '0/1').split('/').map(Number);
const FIRST_SEED = Number(process.env.QUELLMOOR_DROPS_SEED ?? 1);

const NO_CONNECTION = 'Extras/NoConnection';
const FAILURE = 'Could not reach the server.';
const MAINTENANCE = 'We are polishing the tables';
/** The client's own time-out for the version check, in wall seconds. */
const VERSION_PATIENCE = 5;
/** Short pings, so that a silent socket is noticed within seconds. */
const PINGS = { pingInterval: 1500, pingTimeout: 2500 };

/** Listings without which the start stops, and those whose failure it only reports. */
const NEEDED = ['/games', '/levelRewards', '/packages', '/all_gifts'];
const OPTIONAL = ['/spinnroll_listing', '/all_chats', '/weekly_bonus', '/videoRewards', '/hints'];

/** Each phase's moments are where its trigger fires; `http` phases lose a listing, not the socket. */
const PHASES = ['version', 'listings', 'connecting', 'login', 'menu', 'menuPopup', 'entering', 'hand', 'showdown'];
const HTTP_KINDS = ['cut', 'stall'];
/** `twice` drops again once the recovery has connected; `silence` lets the client notice by itself. */
const SOCKET_KINDS = ['drop', 'stall', 'silence', 'twice'];
const MENU_POPUPS = [['inbox', 'Extras/InboxPanel'], ['settings', null], ['holdem', null]];

const sleep = (seconds) => new Promise((resolve) => { setTimeout(resolve, seconds * 1000); });

/**
 * The case of that seed: its kind and the moments it waits for, chosen up front. The phases take
 * turns, so that even the short form visits every one.
 */
function caseOf(seed) {
  const random = new Random(seed * 7919);
  const phase = PHASES[(seed - 1) % PHASES.length];
  const http = phase === 'version' || phase === 'listings';
  return {
    seed,
    phase,
    kind: random.pick(http ? HTTP_KINDS : SOCKET_KINDS),
    path: phase === 'version' ? '/version' : random.pick([...NEEDED, ...OPTIONAL]),
    // A stall of the version check may outlast its time-out; the other stalls are a few seconds.
    stallSeconds: phase === 'version' && random.next() < 0.5 ? VERSION_PATIENCE + 2 : 1 + 3 * random.next(),
    delay: random.next(),
    again: random.next(),
    answered: random.next() < 0.5,
    popup: random.pick(MENU_POPUPS),
    seated: random.next() < 0.75,
    chips: 1_000_000 + 1000 * random.between(0, 3000),
  };
}

/**
 * Loses the connection in the case's way. A drop also changes the balance on the server, as a
 * purchase elsewhere would, so that the end shows whether the client took the new one.
 */
async function loseConnection(world, game, { kind, stallSeconds, chips, again }) {
  const { server } = world;
  if (kind !== 'stall') game.account.chips = chips;
  if (kind === 'drop') server.drop();
  if (kind === 'twice') {
    server.drop();
    await once(server.io, 'connection');
    await sleep(0.3 * again);
    server.drop();
  }
  if (kind === 'stall') {
    const release = server.stall();
    await sleep(stallSeconds);
    release();
  }
  if (kind === 'silence') {
    const speak = server.silence();
    await game.until(({ popups }) => popups.includes(NO_CONNECTION));
    speak();
  }
}

/** Plays passive moves for a while, so that the table goes on. */
async function playFor(game, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const view = await game.look();
    const move = usable(view, 'foldButton') && ['checkButton', 'callButton', 'foldButton'].find((name) => usable(view, name));
    if (move) await game.command(`tap ${move}`).catch(() => {}); // the turn may have ended since the look
    else await game.wait(0.2);
  }
}

/** Where each player's name stands at the table, so that a seat moved shows. */
async function namePlaces(game) {
  const names = (await game.read('playerNameText')).filter(({ visible, texts }) => visible && texts.join(''));
  return new Map(names.map(({ texts, x, y }) => [texts.join(' '), `${Math.round(x)},${Math.round(y)}`]));
}

/** The menu's header shows the server's balance. */
async function menuShowsBalance(game) {
  await game.until(async () => await game.text('playerCoinsText') === shortChips(game.account.chips));
}

/** The end of a case that reached the sign-in: back in, where the server has the player. */
async function signedInAgain(world, game, { places: before = new Map() } = {}) {
  await game.until(({ scene, loading, popups }) =>
    !loading && !popups.includes(NO_CONNECTION) &&
    scene === (game.account.table ? 'GameScene' : 'MainMenuScene') && game.account.socket);
  if (!game.account.table) {
    await game.reachMenu();
    return menuShowsBalance(game);
  }

  // Played to the next payout, the table shows the server's stacks, nobody has moved, and the
  // local seat says "You" in place of the name if the server had the player seated at the payout
  // (a stack that is spent is stood up at once, but the news of it is held).
  const { server } = world;
  let seated = null;
  const watch = ({ event }) => {
    if (event === 'gameover') seated = Boolean(game.account.table?.seatOf(game.account));
  };
  server.on('sent', watch);
  await playToPayout(world, game, {
    settled: async () => {
      const places = await namePlaces(game);
      for (const [name, place] of before) {
        if (places.has(name)) assert.equal(places.get(name), place, `${name} has moved`);
      }
      const mine = (await game.look()).texts.filter((text) => text === 'You').length;
      assert.equal(mine, seated ? 1 : 0, 'the seat as the server has it');
    },
  }).finally(() => server.off('sent', watch));
}

/** Takes the player to the cheapest Hold'em table through the lobby. */
async function enterHoldem(game, seated) {
  await game.tap('holdem');
  await game.wait(0.5); // the popup reads its toggles as it starts
  if (!seated) await game.tap('maxbuyin');
  await game.tap('enter');
}

/** Runs one case. Gives nothing; fails on a wrong end. */
async function play(world, plan) {
  const { server } = world;
  const { phase, kind, delay } = plan;
  const account = { chips: 5_000_000 };

  if (phase === 'version' || phase === 'listings') {
    if (kind === 'cut') server.brokenListings.add(plan.path);
    else {
      server.on('listing', function hold(path) {
        if (path !== plan.path) return;
        server.off('listing', hold);
        const release = server.stall();
        setTimeout(release, plan.stallSeconds * 1000);
      });
    }
    const game = await world.launchReturning({ account });
    if (phase === 'version' && (kind === 'cut' || plan.stallSeconds > VERSION_PATIENCE)) {
      return game.sees(MAINTENANCE);
    }
    if (kind === 'cut' && NEEDED.includes(plan.path)) {
      await game.sees(FAILURE);
      await game.wait(3);
      return assert.equal((await game.look()).scene, 'StartScene');
    }
    return signedInAgain(world, game);
  }

  if (phase === 'connecting' || phase === 'login') {
    // On the first connection, as the login is being answered, or once it has been. The middle
    // one acts within the server's handling, before the answer leaves.
    const [emitter, event] = phase === 'connecting' ? [server.io, 'connection'] : [server, plan.answered ? 'online' : 'login'];
    const atOnce = phase === 'login' && !plan.answered;
    let game = null;
    let lost = null;
    emitter.once(event, () => {
      lost = (async () => {
        if (!atOnce) await sleep(0.5 * delay);
        await loseConnection(world, game, plan);
      })();
    });
    game = await world.launchReturning({ account });
    while (!lost) await sleep(0.05);
    await lost;
    return signedInAgain(world, game);
  }

  const game = await world.signIn({ account });
  if (phase === 'menu' || phase === 'menuPopup') {
    if (phase === 'menuPopup') {
      const [button, popup] = plan.popup;
      await game.tap(button);
      if (popup) await game.popup(popup);
    }
    await game.wait(3 * delay);
    await loseConnection(world, game, plan);
    return signedInAgain(world, game);
  }

  if (phase === 'entering') {
    const entered = new Promise((resolve) => {
      server.on('sent', function watch({ event }) {
        if (event !== 'entergame') return;
        server.off('sent', watch);
        resolve();
      });
    });
    await enterHoldem(game, plan.seated);
    await entered;
    await sleep(1.5 * delay);
    await loseConnection(world, game, plan);
    return signedInAgain(world, game);
  }

  // At the table: into a hand, or to the moment a hand has been paid.
  await enterHoldem(game, true);
  await game.scene('GameScene');
  const awaited = phase === 'hand' ? 'gamestart' : 'gameover';
  let seen = false;
  const watch = ({ event }) => { seen ||= event === awaited; };
  server.on('sent', watch);
  while (!seen) await playFor(game, 0.2);
  server.off('sent', watch);
  await playFor(game, (phase === 'hand' ? 5 : 3) * delay);
  const places = await namePlaces(game);
  await loseConnection(world, game, plan);
  return signedInAgain(world, game, { places });
}

const cases = Array.from({ length: CASES }, (_, index) => caseOf(FIRST_SEED + index))
  .filter((_, index) => index % SHARDS === SHARD);
for (const plan of cases) {
  const name = `seed ${plan.seed}: ${plan.kind} at ${plan.phase}${plan.phase === 'listings' ? ` of ${plan.path}` : ''}`;
  journey(name, { seed: plan.seed, socketOptions: PINGS }, async (world) => {
    Object.assign(world.server.tables.knobs, { botSeconds: 0.4, turnSeconds: 60 });
    await play(world, plan);
  });
}
