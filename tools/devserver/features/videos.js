// Chips for watching rewarded videos, a few times a day.
'use strict';

const { Refusal } = require('../refusal');

const CHIPS_PER_VIDEO = 5000;
const DAILY_VIDEOS = 10;
/** Videos watched today at which the server shows a milestone, and its chips. */
const MILESTONES = [[2, 10000], [5, 30000], [10, 75000]];

module.exports = (server) => {
  Object.assign(server.config, { videoseenchips: String(CHIPS_PER_VIDEO), videoseen_limit: DAILY_VIDEOS });
  server.listings.set('/videoRewards', () =>
    ({ videoRewards: MILESTONES.map(([level, rewards]) => ({ level, rewards })) }));

  server.on('account', (account) => Object.assign(account, { videosToday: 0 }));
  server.on('profile', (account, profile) => Object.assign(profile, {
    dailyvideoseen: account.videosToday,
    dailyvideoseen_remaining: DAILY_VIDEOS - account.videosToday,
  }));

  /** Whoever asks for a video's reward has watched it: the sandbox player says so. */
  server.rewardVideo = (account) => {
    if (account.videosToday >= DAILY_VIDEOS) throw new Refusal('maxLimitExceed');
    account.videosToday += 1;
    const milestone = MILESTONES.find(([level]) => level === account.videosToday);
    const bonus = CHIPS_PER_VIDEO + (milestone ? milestone[1] : 0);
    account.chips += bonus;
    return bonus;
  };

  server.handlers.set('video_rewards', (account) => {
    const bonus = server.rewardVideo(account);
    return { bonus: String(bonus), dailyvideoseen: account.videosToday, mainchips: String(account.chips) };
  });
};
