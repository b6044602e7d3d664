// The connector's platform in the browser, the counterpart of the Java stand-in's desktop mode:
// a local leaderboard in the writable directory, sample friends around the player's best,
// log-in switches, and posts, tweets and links written to the console, never sent or opened.
Module.tumblerooPlatform = (function () {
  var BOARD = '/data/txgamekit-leaderboard.properties';
  // The other players' best until someone beats it, so the race bar has an end from the start.
  var WORLD_BEST = 3000;
  var FRIENDS = [
    // name, share of the player's best, online, last played game
    ['Ari', 0.6, true, 'Tumbleroo'],
    ['Bea', 0.85, false, 'Pebble Hop'],
    ['Cosmo', 1.05, true, 'Tumbleroo'],
    ['Dilly', 1.2, false, 'Lantern Drift'],
    ['Elko', 1.45, true, 'Tumbleroo'],
  ];
  var FIRST_FRIEND_ID = 4100101;
  var BEST_BEFORE_ANY = 1000;  // whom the friends gather around before the player has a best

  var board = null;  // read on first use: the directory is mounted only when the game starts
  var facebookLogin = false;
  var twitterLogin = false;

  function log(text) { console.log('txgamekit: ' + text); }

  function readBoard() {
    var personal = 0;
    var allTime = WORLD_BEST;
    var text = null;
    try {
      text = FS.readFile(BOARD, { encoding: 'utf8' });
    } catch (missing) {
      return { personal: personal, allTime: allTime };
    }
    var values = {};
    text.split('\n').forEach(function (line) {
      var match = /^\s*([A-Za-z]+)\s*=\s*(-?\d+)\s*$/.exec(line);
      if (match) values[match[1]] = parseInt(match[2], 10);
    });
    if (!('personalBest' in values) || !('allTimeBest' in values)) {
      log('leaderboard ' + BOARD + ' unreadable, starting afresh');
      return { personal: personal, allTime: allTime };
    }
    personal = Math.max(values.personalBest, 0);
    return { personal: personal, allTime: Math.max(values.allTimeBest, personal) };
  }

  function current() {
    if (!board) board = readBoard();
    return board;
  }

  // Written beside the old file and renamed over it, so a crash never leaves half a board.
  function saveBoard() {
    var text = '# Tumbleroo leaderboard (points)\npersonalBest=' + board.personal + '\nallTimeBest=' +
               board.allTime + '\n';
    var written = BOARD + '.tmp';
    try {
      FS.writeFile(written, text);
      FS.rename(written, BOARD);
      Module.tumblerooStorage.persist();
    } catch (error) {
      log('cannot store the leaderboard in ' + BOARD + ': ' + error);
    }
  }

  function friendsJson() {
    var best = current();
    var around = best.personal > 0 ? best.personal : BEST_BEFORE_ANY;
    return JSON.stringify(FRIENDS.map(function (friend, i) {
      return {
        id: String(FIRST_FRIEND_ID + i),
        name: friend[0],
        online: friend[2] ? '1' : '0',
        highScore: String(Math.min(Math.round(around * friend[1]), best.allTime)),
        // The shares rise with the index, so the last friend ranks first.
        rank: String(FRIENDS.length - i),
        lastPlayedGame: friend[3],
      };
    }));
  }

  return {
    init: function () {
      var best = current();
      log('browser mode: personal best ' + best.personal + ', all-time best ' + best.allTime);
    },
    openURL: function (url) { log('link (not opened): ' + url); },
    showLeaderboard: function () {
      var best = current();
      log('leaderboard: personal best ' + best.personal + ', all-time best ' + best.allTime);
    },
    showAchievements: function () { log('achievements: there are none in the browser'); },
    getPersonalHighScore: function () { return current().personal; },
    getAllTimeHighScore: function () { return current().allTime; },
    getFriendsJson: friendsJson,
    reloadFriends: function () {},
    showAddFriend: function () { log('add friend: the sample friends are all there is'); },
    submitHighScore: function (score) {
      var best = current();
      // The all-time best is never below the personal one, so a score that beats neither changes nothing.
      if (score > best.personal) {
        best.personal = score;
        best.allTime = Math.max(best.allTime, score);
        saveBoard();
      }
      log('score ' + score + ' submitted, personal best ' + best.personal);
    },
    loginOutFacebook: function (login) {
      facebookLogin = login;
      log(login ? 'Facebook: logged in' : 'Facebook: logged out');
    },
    sendFacebookMassage: function (a, b, c, d, e) {
      log('Facebook post (not sent): ' + [a, b, c, d, e].join(' | '));
    },
    loginOutTwitter: function (login) {
      twitterLogin = login;
      log(login ? 'Twitter: logged in' : 'Twitter: logged out');
    },
    sendTwitterMassage: function (text) { log('tweet (not sent): ' + text); },
    isFacebookLogin: function () { return facebookLogin; },
    isTwitterLogin: function () { return twitterLogin; },
    setAdViewHidden: function (hidden) { log(hidden ? 'ad banner hidden' : 'ad banner shown'); },
  };
})();
