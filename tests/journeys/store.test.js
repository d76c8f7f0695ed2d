'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');

const PROMOTION = '_InApp/OneTimePromoBonus';
const SHOP = '_InApp/ShopPopup';

/** An amount as the menu shows it: the largest thousands' unit, two decimals at most. */
function short(amount) {
  const power = amount < 1000 ? 0 : Math.min(Math.floor(Math.log10(amount) / 3), 4);
  return `${Math.round((amount / 1000 ** power) * 100) / 100}${['', 'K', 'M', 'B', 'T'][power]}`;
}

/** Waits until the menu's header shows the server's balances. */
async function balancesAgree(game) {
  const { chips, gems } = game.account;
  await game.until(async () =>
    await game.text('playerCoinsText') === `$${short(chips)}` && await game.text('playerGemsText') === String(gems));
}

journey('a first visit goes from the username through the welcome bonus to the promotion', async (world) => {
  const game = await world.launch();
  await game.tap('guest');
  await game.popup('Extras/Title_Popup_Username');
  await game.type('inputField', 'Grace');
  await game.tap('setname');
  await game.popup('_InApp/WelcomeBonus');
  const account = world.server.accounts.people().find(({ username }) => username === 'Grace');
  game.account = account;
  await game.sees(`$${account.chips.toLocaleString('en')}`);
  await game.tap('collect');

  await game.popup(PROMOTION);
  await game.sees('$5,000,000');
  await game.sees(`$${world.server.config.videoseenchips.replace(/\B(?=(\d{3})+$)/g, ',')}`);
  await balancesAgree(game);

  // One video, and the button is spent; then the package, paid in the sandbox.
  await game.tap('ads');
  await game.tap('sandboxFinish');
  await game.sees('added to your balance!');
  const { controls } = await game.look();
  assert.equal(controls.find(({ names }) => names.includes('ads')).enabled, false);
  await balancesAgree(game);
  await game.tap('purchase');
  await game.tap('sandboxBuy');
  await game.until(() => account.orders.size === 1);
  await balancesAgree(game);
  assert.equal(account.chips, 50000 + 5000 + 5000000);

  await game.tap('close');
  await game.until((view) => !view.popups.includes(PROMOTION));
  assert.equal(world.sent('video_rewards').length, 1);
});

journey('a purchase bought, cancelled and cut off by a drop is credited once', async (world) => {
  const game = await world.signIn();
  const { account } = game;
  await game.tap('shop');
  await game.popup(SHOP);

  await game.tap('BuyCoins');
  await game.tap('sandboxCancel');
  await game.sees('PurchaseFailureReason: ');
  assert.equal(world.sent('purchase_package').length, 0);

  await game.tap('BuyCoins');
  await game.tap('sandboxBuy');
  await game.sees('Purchase complete!');
  assert.equal(account.gems, 50 + 40);
  await balancesAgree(game);
  // The receipt's payload travels as the text that the receipt holds, not escaped again.
  const [{ orderId }] = world.sent('purchase_package');
  assert.equal(orderId.Store, 'sandbox');
  assert.equal(typeof JSON.parse(orderId.Payload), 'object');

  // The server credits the next one, and the socket drops before its answer is out.
  const { handlers } = world.server;
  const credit = handlers.get('purchase_package');
  handlers.set('purchase_package', (...request) => {
    handlers.set('purchase_package', credit);
    const answer = credit(...request);
    world.server.drop();
    return answer;
  });
  await game.tap('BuyCoins');
  await game.tap('sandboxBuy');
  await game.until(() => world.sent('login').length === 2);
  await game.reachMenu();
  // Sent again after the sign-in, the server calls it a repeat, and nothing more is sent.
  await game.until(() => world.sent('purchase_package').length === 3);
  assert.equal(account.orders.size, 2);
  assert.equal(account.gems, 50 + 40 + 40);
  await balancesAgree(game);
  await game.wait(2);
  assert.equal(world.sent('purchase_package').length, 3);
});

journey('a video finished pays, and one skipped or failed pays nothing', async (world) => {
  const game = await world.signIn();
  const { account } = game;
  await game.tap('video');
  await game.popup('Ads/WatchAnAdsPanel');

  await game.tap('watchad');
  await game.tap('sandboxSkip');
  await game.sees('Watch the whole video to get your reward.');
  await game.tap('watchad');
  await game.tap('sandboxFail');
  await game.sees('Something went wrong. Please try again.');
  assert.equal(world.sent('video_rewards').length, 0);

  await game.tap('watchad');
  await game.tap('sandboxFinish');
  await game.sees(`$${short(world.server.config.videoseenchips)} added to your balance!`);
  assert.equal(account.videosToday, 1);
  await balancesAgree(game);
  assert.equal(world.sent('video_rewards').length, 1);
});

journey('a spin stops on the server\'s result and adds its bonuses up to what it credits', { seed: 2 }, async (world) => {
  const game = await world.signIn({ account: { vip: 'bronze', vipExpiry: 4e9, purchasedGems: 500 } });
  const { account } = game;
  let reply;
  world.server.on('sent', ({ event, response }) => { if (event === 'spinnroll') reply = response; });
  const before = { chips: account.chips, gems: account.gems };
  await game.tap('fortunewheel');
  await game.popup('FortuneWheel/FortuneWheelPanel');
  await game.tap('luckySpin');
  await game.until(() => reply);

  const { spinnroll: prize, spinnroll_extra: extra, vip_extra: vip, dailylogin: daily } = reply;
  assert(vip > 0 && daily > 0, 'both bonuses count');
  const chips = prize.type === 'coins';
  const multiplied = BigInt(chips ? prize.coins : prize.gems) * BigInt(extra);
  const withVip = multiplied + (multiplied * BigInt(vip)) / 100n;
  const total = withVip + (withVip * BigInt(Math.trunc(daily))) / 100n;
  const shown = `${chips ? '$' : ''}${total.toLocaleString('en')}`;
  await game.until(async () => await game.text('totalWinningText') === shown && await game.text('spinTimerText') !== 'Spin!');
  assert.equal(chips ? account.chips - before.chips : account.gems - before.gems, Number(total));

  // The won labels stand under the pointer, at the top of each ring.
  const upright = async (name) => (await game.read(name)).filter(({ angle }) => Math.min(angle, 360 - angle) < 0.5);
  const [inner] = await upright('innerLabel');
  const [outer] = await upright('outerLabel');
  assert.equal(inner.texts.join(''), chips ? `$${short(prize.coins)}` : short(prize.gems));
  assert.equal(outer.texts.join(''), `x${extra}`);
  const index = (labels, shownLabel) => labels.findIndex(({ angle }) => angle === shownLabel.angle);
  assert.equal(index(await game.read('innerLabel'), inner), prize.id - 1);
  assert.equal(index(await game.read('outerLabel'), outer), reply.spinnroll_extra_id - 1);

  await game.tap('close');
  await balancesAgree(game);
});

journey('with a production build nothing is bought or watched without the real services', async (world) => {
  const { devUrl } = world.server.credentials.settings;
  const game = await world.signIn({ settings: { serverType: 'PROD', prodUrl: devUrl, versionNumber: world.server.config.version } });
  game.expectLog(/Store InitializationFailureReason|BuyProductID/);
  await game.tap('shop');
  await game.tap('BuyCoins');
  await game.wait(1);
  await game.tap('close');
  await game.tap('video');
  await game.tap('watchad');
  await game.sees('No video is ready yet.');
  const { controls } = await game.look();
  assert(!controls.some(({ names }) => names.some((name) => name.startsWith('sandbox'))));
  assert.equal(world.sent('purchase_package').length + world.sent('video_rewards').length, 0);
  await balancesAgree(game);
});
