// Chat, gifts and tips at the table.
//
// Emits giftSent (account, receiver, gift) and dealerTipped (account, chips).
'use strict';

const { Refusal } = require('../refusal');

const GIFTS = Object.entries({
  rose: 100, coffee: 150, cake: 250, pizza: 250, beer: 300,
  teddy: 500, trophy: 1500, diamond: 5000, donkey: 400, tomato: 100,
}).map(([name, chips], index) => ({ id: String(index + 1), gift_name: name, chips }));

/** The phrases, which are translation keys, each with what a bot may answer. */
const PHRASES = {
  chat_hello: 'chat_hello',
  chat_good_luck: 'chat_thanks',
  chat_nice_hand: 'chat_thanks',
  chat_well_played: 'chat_thanks',
  chat_thanks: 'chat_good_luck',
  chat_unlucky: 'chat_good_luck',
  chat_bluffing: 'chat_oops',
  chat_hurry_up: 'chat_oops',
  chat_oops: 'chat_unlucky',
  chat_bye: 'chat_bye',
};
const LONGEST_MESSAGE = 120;
const ANSWER_CHANCE = 0.5;
const ANSWER_SECONDS = 2;

function tableOf(account) {
  if (!account.table?.seatOf(account)) throw new Refusal('notSeated');
  return account.table;
}

function charge(account, chips) {
  if (account.chips < chips) throw new Refusal('lowChips');
  account.chips -= chips;
}

module.exports = (server) => {
  const { handlers, random } = server;
  server.listings.set('/all_gifts', () => ({ gifts: GIFTS }));
  server.listings.set('/all_chats', () => ({ chats: Object.keys(PHRASES) }));

  const answer = (table, { account, uid }, msg) => server.after(ANSWER_SECONDS, () => {
    if (table.seatOf(account)) table.broadcast('say', { uid, msg });
  });

  handlers.set('say', (account, { msg }) => {
    const table = tableOf(account);
    if (typeof msg !== 'string') throw new Refusal('invalidAction');
    table.broadcast('say', { uid: account.uid, msg: [...msg].slice(0, LONGEST_MESSAGE).join('') });

    const bot = random.pick(table.seated.filter((seat) => seat.account.isBot));
    if (bot && Object.hasOwn(PHRASES, msg) && random.next() < ANSWER_CHANCE) answer(table, bot, PHRASES[msg]);
  });

  handlers.set('send_gift', (account, { to, id }) => {
    const table = tableOf(account);
    const gift = GIFTS.find((offered) => offered.id === String(id));
    const receiver = table.seated.find((seat) => seat.uid === to);
    if (!gift || !receiver) throw new Refusal('invalidAction');

    charge(account, gift.chips);
    receiver.gift = gift.id;
    table.broadcast('send_gift', { uid: account.uid, to, id: gift.id, mainchips: String(account.chips) });
    server.emit('giftSent', account, receiver.account, gift);
    if (receiver.account.isBot) answer(table, receiver, 'chat_thanks');
  });

  handlers.set('dealertip', (account) => {
    const table = tableOf(account);
    charge(account, table.kind.small_blind);
    table.broadcast('dealertip', { profile: table.profileOf(account), mainchips: String(account.chips) });
    server.emit('dealerTipped', account, table.kind.small_blind);
  });
};
