// Writes the seed corpus of the robustness tests: real replies of the development server, heard by
// a player at every kind of table and in the menus, together with the replies that the client's
// own tests feed (gathered by running them with QUELLMOOR_RECORD=FOLDER).
//
//   node tests/robustness/record_corpus.js [FOLDER] > tests/robustness/corpus.jsonl
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { Casino } = require('../devserver/support/casino');

/** Plays what a prompt offers, now and then, so that every kind of event comes up. */
function playAtRandom(casino, player) {
  const { random } = casino;
  return ({ event, response }) => {
    const { table, uid } = player.account;
    if (event === 'bettingTimer') {
      casino.after(1, () => player.ask('bet', { bet: random.pick(['below', 'seven', 'above']), amount: '500' }));
    }
    if (response?.uid !== uid || table?.turn?.seat.uid !== uid) return;
    const answer = (move, data) => casino.after(0.3, () => player.ask(move, data));
    if (event === 'choose_variation') answer('select_variation', { selected: random.between(1, 4) });
    if (event === 'insuranceTimer') answer('insurance', { insurance: random.pick(['yes', 'no']) });
    if (event !== 'moveturn') return;
    const { prompt } = response;
    const move = random.pick(Object.keys(prompt).filter((key) => prompt[key]));
    if (move.endsWith('_coins')) answer('bet', { amount: prompt[move] });
    else answer(move, { raise: random.pick(prompt.raise?.split(',').slice(1) ?? ['']) });
  };
}

/** The envelopes that one player hears in `rounds` rounds at a table of `game`. */
function atTable(game, rounds, host = false) {
  const casino = new Casino(3);
  const player = casino.player('me', { gems: 1e5 });
  player.onEvent = playAtRandom(casino, player);
  const kind = casino.games[game][0];
  player.ask(host ? 'hostprivategame' : 'entergame', { game_id: kind.game_id, buyInMax: true, cardbar: true });
  const { table } = player.account;
  player.ask('say', { message: 'hello' });
  player.ask('dealertip', {});
  try {
    for (let round = 1; round <= rounds; round++) casino.until(() => table.rounds >= round, 3600);
  } catch {
    // A game that has ended (a Sit-n-Go) stops here, with what was heard.
  }
  player.ask('leave');
  return player.heard;
}

/** The replies to every menu request, refusals included. */
function inMenus() {
  const casino = new Casino(4);
  const player = casino.player('me', { gems: 1e5 });
  casino.player('friend');
  const asks = [
    ['collect_bonus', {}], ['dailybonus', {}], ['special_gifts', {}], ['challanges', {}],
    ['challanges_collect_reward', { id: 1 }], ['viewFriends', {}], ['addFriend', { uid: 'friend' }],
    ['inviteFriend', { uid: 'friend' }], ['previous_gameplay', {}], ['leaderboard', { type: 'cash' }],
    ['leaderboard', { type: 'exp' }], ['activeusers', {}], ['setUsername', { username: 'Ada' }],
    ['viewProfile', { uid: 'me' }], ['setAvatar', { avatar: '3' }], ['referral_code', {}],
    ['spinnroll', {}], ['spinnrollgems', {}], ['purchase_gems_to_chips', { id: 1 }],
    ['video_rewards', {}], ['removeFriend', { uid: 'friend' }], ['enterprivategame', { code: '1' }],
  ];
  for (const [event, data] of asks) {
    const refusal = player.ask(event, data);
    if (refusal) player.heard.push({ event, status: 'error', message: refusal, response: {} });
  }
  return player.heard;
}

/** Keeps a few replies of each event, those of the most different shapes first. */
function sample(scene, envelopes, perEvent = 3) {
  const kept = new Map();
  for (const reply of envelopes) {
    const shape = `${reply.event} ${reply.status} ${Object.keys(reply.response ?? {}).sort()}`;
    const shapes = kept.get(reply.event) ?? new Map();
    if (shapes.size < perEvent && !shapes.has(shape)) shapes.set(shape, reply);
    kept.set(reply.event, shapes);
  }
  return [...kept.values()].flatMap((shapes) => [...shapes.values()]).map((reply) => ({ scene, reply }));
}

const scenes = {
  holdem: atTable('holdem', 6),
  omaha: atTable('omaha', 3),
  variation: atTable('variation', 6),
  sitngo: atTable('sit_and_go', 40),
  lucky7: atTable('luckseven', 6),
  blackjack: atTable('blackjack', 6),
  private: atTable('privateTables', 3, true),
  menu: inMenus(),
};
const lines = Object.entries(scenes).flatMap(([scene, envelopes]) => sample(scene, envelopes));

const recorded = process.argv[2];
if (recorded) {
  const byScene = new Map();
  for (const file of fs.readdirSync(recorded)) {
    for (const line of fs.readFileSync(path.join(recorded, file), 'utf8').split('\n').filter(Boolean)) {
      const { scene, table, reply } = JSON.parse(line);
      const name = `tests:${scene || 'none'}:${table}`;
      byScene.set(name, [...(byScene.get(name) ?? []), reply]);
    }
  }
  for (const [scene, envelopes] of [...byScene].sort()) lines.push(...sample(scene, envelopes, 2));
}
for (const line of lines) process.stdout.write(`${JSON.stringify(line)}\n`);
