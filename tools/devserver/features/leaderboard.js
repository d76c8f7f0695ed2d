// The boards by chips and by experience, over every player and bot.
'use strict';

const BOARD_SIZE = 50;
const RESET_SECONDS = 6 * 60 * 60;

module.exports = (server) => {
  server.config.leaderboard_update_remain_time = -RESET_SECONDS;

  /** The top of the board; a player below it is told so by a null at its end. */
  function board(viewer, valueOf) {
    const ranked = [...server.accounts.values()].sort((a, b) => valueOf(b) - valueOf(a) || a.id - b.id);
    const entries = ranked.slice(0, BOARD_SIZE).map((account, index) => ({
      uid: account.uid, name: account.name, username: account.username, avatar: account.avatar,
      login_type: account.loginType, coins: valueOf === chips ? account.chips : undefined,
      exp: account.exp, rank: index + 1,
    }));
    return entries.some(({ uid }) => uid === viewer.uid) ? entries : [...entries, null];
  }
  const chips = ({ chips: amount }) => amount;
  const experience = ({ exp }) => exp;

  server.handlers.set('leaderboard', (account) => ({ coins: board(account, chips), exps: board(account, experience) }));
};
