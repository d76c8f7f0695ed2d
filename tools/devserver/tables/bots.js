// Who the bots are and how they play poker.
'use strict';

const { experienceFor } = require('../accounts');

const NAMES = ['Amara', 'Bruno', 'Carmen', 'Dmitri', 'Elif', 'Farid', 'Greta', 'Hiro', 'Imani', 'Jonas', 'Keira',
  'Luca', 'Maya', 'Nadia', 'Omar', 'Priya', 'Quinn', 'Rosa', 'Sven', 'Tariq', 'Uma', 'Viktor', 'Wen', 'Yara'];

/** A bot that is at no table, with at least `chips` to spend. */
function hireBot({ accounts, random }, chips) {
  const bots = [...accounts.values()].filter((account) => account.isBot);
  const idle = bots.filter((bot) => !bot.table);
  const unused = NAMES.filter((name) => !accounts.has(`bot-${name}`));

  let bot;
  if (unused.length === 0 && idle.length > 0) {
    bot = random.pick(idle);
  } else {
    const name = random.pick(unused) ?? `${random.pick(NAMES)}${bots.length}`;
    bot = accounts.create({
      uid: `bot-${name}`,
      name,
      username: name,
      isBot: true,
      newUser: false,
      exp: experienceFor(random.between(2, 24)),
      gamesPlayed: random.between(40, 4000),
      chips: random.between(80, 3000) * 1000,
    });
  }
  bot.chips = Math.max(bot.chips, chips);
  return bot;
}

/** A legal move for a hand of that `strength` (0 to 100). `raise` is the range allowed, if any. */
function pokerMove(random, { strength, pot, stack, bigBlind, owed, canPass, raise, canGoAllIn }) {
  const nerve = strength + random.between(-12, 12);
  const isBluffing = owed === 0 && random.next() < 0.1;

  if (raise && (nerve > (owed > 3 * bigBlind ? 85 : 62) || isBluffing)) {
    const wanted = Math.round((owed + pot * random.pick([0.4, 0.6, 0.8])) / bigBlind) * bigBlind;
    return { move: 'raise', raise: Math.min(Math.max(wanted, raise.min), raise.max) };
  }
  if (!canPass) return { move: canGoAllIn && nerve > 46 ? 'all_in' : 'fold' };
  if (owed === 0) return { move: 'check' };

  const needed = 10 + 45 * (owed / (pot + owed)) + 25 * Math.min(1, owed / stack);
  return { move: nerve > needed ? 'call' : 'fold' };
}

module.exports = { hireBot, pokerMove };
