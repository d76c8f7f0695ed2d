'use strict';

const assert = require('node:assert/strict');
const { journey } = require('./support/journey');
const { enterTable } = require('./support/table');

const REQUEST = 'sent you a friend request';

/** Signs a player in whose chips put them at the top of the chips board, if `chips` are many. */
async function player(world, chips = 50000) {
  const game = await world.signIn({ account: { chips } });
  return game;
}

/** Opens the friends panel and waits for the friend's row to say `status`. */
async function friendSays(game, name, status) {
  if (!(await game.look()).texts.includes('Friends')) await game.tap('friends');
  await game.until(async () => {
    const rows = await game.read('nameText');
    const statuses = await game.read('playerStatusText');
    return rows.some((row, index) => row.visible && row.texts[0] === name && statuses[index].texts[0] === status);
  });
}

/** Taps a control in the row of the friend of that name. */
async function tapInRow(game, name, control) {
  const rows = (await game.read('nameText')).filter(({ visible }) => visible);
  const place = rows.findIndex(({ texts }) => texts[0] === name);
  assert.notEqual(place, -1, `no row for ${name}`);
  const buttons = (await game.read(control)).filter(({ visible }) => visible);
  const row = rows[place];
  const button = buttons.find(({ y }) => Math.abs(y - row.y) < 120);
  assert.ok(button, `no ${control} in the row of ${name}`);
  await game.tap(`${control}#${buttons.indexOf(button) + 1}`);
}

journey('two players become friends, invite, join, watch and unfriend', async (world) => {
  const ada = await player(world);
  let bob = await player(world, 9000000);

  // From the top of the board to Bob's profile, whose request Bob lets run out.
  await ada.tap('leaderboard');
  await ada.tap('place1');
  await ada.popup('Profile/ProfilePanel');
  await ada.sees(bob.account.username);
  await ada.tap('addfriend');
  await bob.sees(REQUEST);
  await bob.wait(10.5);
  await bob.until(({ texts }) => !texts.some((text) => text.includes(REQUEST)));
  assert.deepEqual(world.sent('addFriendResponse'), [{ friend_id: ada.account.uid, type: 'decline' }]);
  await ada.sees('declined');

  // The second time Bob accepts, and each sees the other in the lobby.
  await ada.tap('close');
  await ada.tap('leaderboard');
  await ada.tap('place1');
  await ada.tap('addfriend');
  await bob.tap('accept');
  await ada.sees('Remove friend');
  await ada.tap('close');
  await friendSays(ada, bob.account.username, 'In the lobby');
  await friendSays(bob, ada.account.username, 'In the lobby');

  // Ada's open panel follows Bob going and coming back.
  const { account } = bob;
  await bob.quit();
  await friendSays(ada, account.username, 'Offline');
  bob = await world.launch({ data: bob.data });
  bob.account = account;
  await bob.reachMenu();
  await friendSays(ada, account.username, 'In the lobby');

  // Bob sits down, and Ada sees where.
  const table = await enterTable(world, bob, { buyInMax: true });
  const atTable = `At a table $${table.bigBlind / 2}/$${table.bigBlind}`;
  await friendSays(ada, bob.account.username, atTable);
  await ada.tap('close');

  // Bob invites Ada from a free seat; she joins.
  await bob.until(async () => {
    const seats = (await bob.look()).controls.filter(({ names }) => names.includes('TakeSeat'));
    for (let index = 1; index <= seats.length; index++) {
      await bob.command(`tap TakeSeat#${index}`).catch(() => {});
      if ((await bob.look()).texts.includes('Friends')) return true;
    }
    return false;
  });
  await tapInRow(bob, ada.account.username, 'invitefriend');
  await ada.popup('Friend/InviteFriendResponserPanel');
  await ada.tap('acceptinvite');
  await ada.scene('GameScene');
  assert.equal(ada.account.table, table);

  // Back on the menu she watches Bob's table.
  await ada.quit();
  const again = await world.launch({ data: ada.data });
  await again.reachMenu();
  await friendSays(again, bob.account.username, atTable);
  await tapInRow(again, bob.account.username, 'spectate');
  await again.scene('GameScene');
  assert.equal(ada.account.table, table);
  await again.quit();

  // And at last she unfriends him.
  const last = await world.launch({ data: ada.data });
  await last.reachMenu();
  await friendSays(last, bob.account.username, atTable);
  await tapInRow(last, bob.account.username, 'removefriend');
  await last.until(async () => !(await last.read('nameText'))
    .some(({ visible, texts }) => visible && texts[0] === bob.account.username));
  assert.ok(!bob.account.friends.has(ada.account.uid));
});

journey('a player changes the avatar, redeems a code, claims every challenge and opens a profile from a board',
  async (world) => {
    const friend = world.server.accounts.create({ uid: 'someone', username: 'Someone' });
    const game = await player(world);
    game.account.gamesPlayed = 5;

    await game.tap('profile');
    await game.popup('Profile/ProfilePanel');
    await game.tap('openavatar');
    await game.tap('avatar7');
    await game.until(() => game.account.avatar === '7');
    await game.tap('close');

    await game.tap('referafriend');
    await game.popup('InviteFriend/InviteFriend');
    await game.type('referralcode', friend.myCode);
    await game.tap('redeem');
    await game.sees('10K added successfully!');
    await game.sees('$60K');
    assert.equal(friend.referred, 1);
    await game.tap('close');

    for (const id of [1, 2, 3]) world.server.completeChallenge(game.account, id);
    await game.tap('challenges');
    await game.sees('0 out of 3');
    for (const count of [1, 2, 3]) {
      await game.tap('claimchallenge');
      await game.sees(`${count} out of 3`);
    }
    await game.tap('claimfinal');
    await game.until(() => world.sent('challanges_final_reward').length === 1);
    await game.tap('close');

    await game.tap('leaderboard');
    await game.tap('expboard');
    await game.tap('place1');
    await game.popup('Profile/ProfilePanel');
    await game.sees('Hands played');
  });
