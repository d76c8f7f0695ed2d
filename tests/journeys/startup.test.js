'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');

const FAILURE = 'Could not reach the server.';

journey('the version gate stops an old client, and maintenance comes first', async (world) => {
  const { server } = world;
  server.config.version = '9';
  await (await world.launch()).sees('Update available');

  server.config.maintaince = true;
  await (await world.launch()).sees('We are polishing the tables');

  Object.assign(server.config, { version: '0.1.1', maintaince: false });
  const stranger = await world.launch({ settings: { token: 'wrong' } });
  await stranger.sees('We are polishing the tables');

  server.brokenListings.add('/version');
  await (await world.launch()).sees('We are polishing the tables');
});

journey('a listing that fails stops the start only if the game needs it', { speed: 8 }, async (world) => {
  for (const path of ['/games', '/levelRewards', '/packages', '/all_gifts']) {
    world.server.brokenListings = new Set([path]);
    const game = await world.launch();
    await game.sees(FAILURE);
    await game.wait(5);
    assert.equal((await game.look()).scene, 'StartScene', path);
    await game.quit();
  }
});

journey('the other listings only say that they failed, on the status line or briefly', async (world) => {
  const MESSAGE = 'Extras/GeneralMessage_Prefab';
  for (const path of ['/spinnroll_listing', '/all_chats', '/weekly_bonus', '/videoRewards']) {
    world.server.brokenListings = new Set([path]);
    const game = await world.launch();
    const view = await game.sees(FAILURE);
    assert.equal(view.popups.includes(MESSAGE), path === '/videoRewards', path);
    await game.scene('AuthenticationScene');
    await game.quit();
  }

  world.server.brokenListings = new Set(['/hints']);
  const game = await world.launch();
  let told = false;
  await game.until((view) => {
    told ||= view.texts.some((text) => text.includes(FAILURE));
    return view.scene === 'AuthenticationScene' && !view.loading;
  });
  assert(!told);
});

journey('a refused sign-in can be tried again, and bad replies are skipped', async (world) => {
  const { server } = world;
  const game = await world.launch({ settings: { isDebugOn: true } });
  await game.scene('AuthenticationScene');

  server.refuseNext('login', 'serverFull');
  await game.tap('guest');
  await game.sees('serverFull');

  game.expectLog(/^Exception in a reply/);
  const [socket] = server.io.sockets.sockets.values();
  const valid = server.encipher({});
  const notJson = server.encipher({ toJSON: () => 'x'.repeat(40) }).slice(24);
  for (const payload of [{}, { output: '%%%' }, { output: valid.slice(4) }, { output: notJson }]) {
    socket.emit('rpc_ret', payload);
  }
  server.send({ socket }, { event: 'x', message: 'still listening' });
  await game.sees('still listening');

  server.refuseNext('login', 'UserBlocked');
  await game.tap('guest');
  const view = await game.sees('Account blocked');
  assert.deepEqual(view.popups, ['Extras/Title_Popup_General']);

  const { encKey, encIv, token } = server.credentials.settings;
  const log = game.log.join('\n');
  assert(log.includes('[SOCKET-I] {"event":"login"'));
  for (const secret of [encKey, encIv, token]) assert(!log.includes(secret));
});
