'use strict';

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

/**
 * Divides what the players have `staked` into the main pot, the side pots and a bet that nobody
 * matched, in that order. Each pot is { name, amount, contenders }.
 */
function dividePots(players) {
  const live = players.filter((player) => player.inRound);
  if (live.length === 0) return [];

  const [top, second] = [...players].sort((a, b) => b.staked - a.staked);
  const unmatched = top.inRound ? top.staked - second.staked : 0;
  const matched = (player) => player.staked - (player === top ? unmatched : 0);
  const upTo = (level) => sum(players.map((player) => Math.min(matched(player), level)));

  const levels = [...new Set(live.map(matched))].sort((a, b) => a - b);
  const pots = levels.map((level, index) => ({
    name: index === 0 ? 'mainpot' : 'sidepot',
    // The last pot also takes what players who have left staked beyond it.
    amount: upTo(index === levels.length - 1 ? Infinity : level) - upTo(levels[index - 1] ?? 0),
    contenders: live.filter((player) => matched(player) >= level),
  }));
  return unmatched ? [...pots, { name: 'returnpot', amount: unmatched, contenders: [top] }] : pots;
}

module.exports = { dividePots, sum };
