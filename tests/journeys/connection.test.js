'use strict';

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { journey } = require('./support/journey');

const NO_CONNECTION = 'Extras/NoConnection';
const DIALOG = 'Extras/Title_Popup_General';

/** Cipher text of raw bytes, for replies that decipher into something that is no JSON. */
function cipherOf(server, bytes, { padding = true } = {}) {
  const { encKey, encIv } = server.credentials.settings;
  const cipher = crypto.createCipheriv('aes-256-cbc', encKey, encIv).setAutoPadding(padding);
  return Buffer.concat([cipher.update(bytes), cipher.final()]).toString('base64');
}

/** A refusal that the server pushes to the player, as if a request of theirs had failed. */
const refuse = (world, game, message) =>
  world.server.send(game.account, { event: 'anything', status: 'error', message, response: {} });

journey('requests arrive as envelopes, and a bad reply costs only itself', async (world) => {
  const { server } = world;
  const game = await world.signIn();

  const [login] = server.requests;
  assert.deepEqual(Object.keys(login), ['event', 'data']);
  assert.equal(login.event, 'login');
  await game.key('R');
  await game.until(() => world.sent('reconnect').length === 1);
  assert.deepEqual(server.requests.find(({ event }) => event === 'reconnect'), { event: 'reconnect' });

  game.expectLog(/^Exception in a reply/);
  const { socket } = game.account;
  for (const payload of [
    {},
    { output: '%%%' },
    { output: cipherOf(server, Buffer.alloc(16, 0), { padding: false }) },
    { output: cipherOf(server, Buffer.from('{"event":"x","status":')) },
  ]) {
    socket.emit('rpc_ret', payload);
  }
  // Its handler cannot add that much to the balance, and throws.
  server.push(game.account, 'dailybonus', { bonus: '9223372036854775807', bonusTime: 0 });
  for (const message of ['first', 'second', 'third']) refuse(world, game, message);

  const { texts } = await game.sees('third');
  const order = ['first', 'second', 'third'].map((message) => texts.indexOf(message));
  assert(order.every((index, i) => index >= 0 && (i === 0 || index > order[i - 1])), texts.join(' | '));
  assert.equal(game.log.filter((line) => /^Exception in a reply/.test(line)).length, 5);
});

journey('a drop shows the popup and recovers once, and a logout is no drop', { speed: 2 }, async (world) => {
  const game = await world.signIn();

  // The popup stands for at least the 2 s before the recovery signs in again.
  world.server.drop();
  await game.popup(NO_CONNECTION);
  await game.sees('Reconnecting…');
  assert.equal(world.sent('login').length, 1);
  await game.until(() => world.sent('login').length === 2);
  await game.reachMenu();
  await game.wait(8);
  assert.equal(world.sent('login').length, 2);
  assert(!(await game.look()).popups.includes(NO_CONNECTION));

  await game.tap('settings');
  await game.tap('FacebookLoginLogout');
  await game.scene('AuthenticationScene');
  await game.wait(6);
  const view = await game.look();
  assert.equal(view.scene, 'AuthenticationScene');
  assert(!view.popups.includes(NO_CONNECTION));
  assert.equal(world.sent('login').length, 2);
});

journey('every error code does what its row says', { speed: 2 }, async (world) => {
  const game = await world.signIn();

  for (const [code, text] of [
    ['invalidUsername', 'That username is not allowed.'],
    ['alreadyRoom', 'You are already at a table.'],
    ['lowChips', 'Not enough chips.'],
    ['versionMismatch', 'This version of the game is out of date.'],
    ['alreadyTaken', 'That username is already taken.'],
    ['maxLimitExceed', "You have reached today's limit."],
    ['minimumLevelRequired', 'Minimum level 2 required'],
    ['lowGems', 'Not enough gems.'],
    ['tableNotFound', 'Table not found.'],
    ['existOrder', 'This purchase has already been credited.'],
    ['BonusTime', 'Please wait a little longer.'],
    ['LOWCHIPS', 'LOWCHIPS'],
    ['<b>bold</b>', '<b>bold</b>'],
  ]) {
    refuse(world, game, code);
    await game.sees(text);
  }
  refuse(world, game, 'allChallangesNotCollected');
  refuse(world, game, 'after');
  const { texts } = await game.sees('after');
  assert(!texts.some((shown) => shown.includes('allChallangesNotCollected')));

  for (const code of ['AnotherLogin', 'SocketChange']) {
    refuse(world, game, code);
    await game.scene('AuthenticationScene');
    const view = await game.sees('Signed out');
    assert(view.popups.includes(DIALOG));
    await game.tap('button');
    await game.until(({ popups }) => !popups.includes(DIALOG));
    await game.tap('guest');
    await game.reachMenu();
  }

  refuse(world, game, 'noRoomFound');
  await game.scene('AuthenticationScene');
  await game.sees('That table has closed.');
  await game.tap('guest');
  await game.reachMenu();

  refuse(world, game, 'UserBlocked');
  const view = await game.sees('Account blocked');
  assert(view.popups.includes(DIALOG));
  assert.equal(view.scene, 'MainMenuScene');
  assert(!view.loading);
});
