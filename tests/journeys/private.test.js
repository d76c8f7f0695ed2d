// Two players meet at a private table that one hosts for gems and the other joins by its code, and
// talk there: a phrase, a typed line, an emote and a gift. Two others play a private Sit-n-Go.
'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { RESULT_POPUP, botMove, longChips, playUntil, shortChips } = require('./support/sitngo');

const PRIVATE_POPUP = 'PrivateTable/CreateAndJoinPrivateTablePanel';

async function player(world, account) {
  const game = await world.signIn({ account: { chips: 50000, gems: 100, ...account } });
  return game;
}

/**
 * Hosts a private table from the main menu, in the game mode whose tab is `mode` if one is given,
 * and gives the server's table, whose code the host is then shown.
 */
async function host(world, game, mode) {
  await game.tap('privateTable');
  await game.popup(PRIVATE_POPUP);
  if (mode) {
    await game.tap(mode);
    await game.wait(0.5); // the panel reads its toggles as it starts
  }
  await game.tap('enter');
  await game.scene('GameScene');
  const table = game.account.table;
  assert.ok(table.isPrivate);
  assert.equal(game.account.gems, 100 - Number(world.server.config.need_gems_privatetable));
  await game.sees(String(table.room));
  return table;
}

/** Joins the private table by its code from the main menu. */
async function join(game, table) {
  await game.tap('privateTable');
  await game.popup(PRIVATE_POPUP);
  await game.tap('hostjoin#2');
  await game.type('inputField', String(table.room));
  await game.tap('join');
  await game.scene('GameScene');
  assert.equal(game.account.table, table);
}

/** Waits until the player may talk at the table: seated, with the chat button back. */
const canChat = (game) => game.until(({ controls }) => controls.some(({ names }) => names.includes('chat')));

/** Takes a free seat, unless the player has one. */
async function sit(game, table) {
  if (!table.seatOf(game.account)) {
    await game.tap('TakeSeat');
    await game.tap('takeseat');
  }
  await game.until(() => table.seatOf(game.account));
}

/** Whether a chat bubble stands above a seat. */
async function bubbleShown(game) {
  const bubbles = [...(await game.read('leftChatBubble')), ...(await game.read('rightChatBubble'))];
  return bubbles.some(({ visible }) => visible);
}

/** Taps the gift button of the seat of the player of that name; each seat has one of each. */
async function tapGiftButtonOf(game, name) {
  const names = await game.read('playerNameText');
  const buttons = await game.read('giftButton');
  const button = buttons[names.findIndex(({ texts }) => texts[0] === name)];
  assert.ok(button?.visible, `no gift button beside ${name}`);
  // Controls are numbered in reading order: by rows, then from the left.
  const order = (a, b) => Math.round(a.y) - Math.round(b.y) || Math.round(a.x) - Math.round(b.x);
  const shown = buttons.filter(({ visible }) => visible).sort(order);
  await game.tap(`giftButton#${shown.indexOf(button) + 1}`);
}

journey('two players meet at a private table and talk', async (world) => {
  const ada = await player(world);
  const bob = await player(world);

  const table = await host(world, ada);

  await join(bob, table);
  await sit(ada, table);
  await bob.sees(ada.account.username); // Ada's seat is no longer free on Bob's screen
  await sit(bob, table);
  await canChat(ada);
  await canChat(bob);

  // Bob buys Ada a gift, which Ada sees land beside her seat.
  const chipsBefore = bob.account.chips;
  await tapGiftButtonOf(bob, ada.account.username);
  await bob.tap('gift#1');
  await bob.until(() => world.sent('send_gift').length === 1);
  assert.deepEqual(world.sent('send_gift'), [{ to: ada.account.uid, id: '1' }]);
  assert.equal(bob.account.chips, chipsBefore - 100);
  await ada.until(async () => (await ada.read('giftTransform')).some(({ visible }) => visible));

  // A phrase, read in the other's own language, and a typed line, shown as it was typed.
  await ada.tap('chat');
  await ada.tap('chatphrase#1');
  await bob.sees('Hello!');
  await bob.tap('chat');
  await bob.type('chatline', '<i>see you</i> at the river');
  await bob.tap('chatsend');
  await ada.sees('<i>see you</i> at the river');

  // An emote plays over Ada's seat for Bob, once Ada's chat button is back.
  await ada.wait(5.5);
  await bob.wait(5.5);
  await ada.tap('chat');
  await ada.tap('chatemote#2');
  await bob.until(() => bubbleShown(bob));
  assert.ok(world.sent('say').some(({ msg }) => msg.startsWith('emote_')));
});

journey('a private Sit-n-Go is hosted for gems, joined by its code and played to each result', { seed: 6 }, async (world) => {
  const { server } = world;
  Object.assign(server.tables.knobs, { botSeconds: 0.3, levelSeconds: 40 });
  const ada = await player(world, { exp: 250 });
  const bob = await player(world, { exp: 250 });

  const table = await host(world, ada, 'gamemodes#2');
  assert.deepEqual(world.sent('hostprivategame'), [{ game_id: table.kind.game_id, cardbar: false }]);
  assert.equal(table.kind.game_name, 'sit-and-go');

  await join(bob, table);
  server.tables.knobs.botMove = botMove(table);
  const results = new Map();
  server.on('sent', ({ event, response }) => {
    if (event === 'sitandgo_winner') results.set(response.profile.uid, response);
  });

  // Bots take the seats that friends leave free; then the blinds rise as at any Sit-n-Go.
  const risen = table.kind.big_blind * 2;
  const games = [ada, bob];
  await playUntil(games, table, async (view, game) => await game.text('blindsOnTableText') === `$${risen / 2}/$${risen}`);
  await playUntil(games, table, ({ popups }) => popups.includes(RESULT_POPUP));
  for (const game of games) {
    const { rank, reward } = results.get(game.account.uid);
    await game.wait(1.5); // in which the prize counts up
    assert.equal(await game.text(reward > 0 ? 'rankText' : 'rankText_1'), String(rank));
    assert.equal(await game.text('prizeText'), longChips(reward));
    assert.equal(await game.text('sitngowatch'), undefined); // a private table has no watching
    await game.tap('sitngoleave');
    await game.reachMenu();
    await game.until(async () => await game.text('playerCoinsText') === shortChips(game.account.chips));
  }
});
