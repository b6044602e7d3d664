// The connector's platform in the browser, the counterpart of the Java stand-in's desktop mode:
// a local leaderboard in the writable directory, sample friends along the race bar, log-in
// switches, a notice for a purchase, and posts, tweets and links written to the console,
// never sent or opened. What a phone would have opened is also queued as a notice that the web
// host takes once a frame and shows over the game. As the desktop's local server does, it puts
// the more-games pictures into the writable directory, where the panel reads them.
Module.tumblerooPlatform = (function () {
  var BOARD = '/data/txgamekit-leaderboard.properties';
  // The world best, the sample friends and the gem packs: the file the Java stand-in reads too
  // (java/txgamekit/sample-data.properties), in the page's data.
  var SAMPLE_DATA = '/standin/sample-data.properties';
  var MAX_NOTICES = 8;  // beyond this many untaken notices the oldest is dropped
  var MAX_QUOTED = 48;  // characters of outside text (a link, a post) a notice keeps

  var board = null;  // read on first use: the directory is mounted only when the game starts
  var samples = null;  // read on first use too: the page's data is loaded after this script
  var facebookLogin = false;
  var twitterLogin = false;
  var bannerAsked = false;  // the banner's requests are logged once: the page shows none
  var notices = [];

  function log(text) { console.log('txgamekit: ' + text); }

  function notice(text) {
    if (notices.length === MAX_NOTICES) notices.shift();
    notices.push(text);
  }

  // The text cut to MAX_QUOTED characters (never inside one) with an ellipsis when longer.
  function quoted(text) {
    var characters = Array.from(text);
    return characters.length <= MAX_QUOTED ? text : characters.slice(0, MAX_QUOTED - 1).join('') + '\u2026';
  }

  // The sample data's key=value lines (# starts a comment line), as SampleData.java reads them.
  function sampleData() {
    if (samples) return samples;
    var values = {};
    FS.readFile(SAMPLE_DATA, { encoding: 'utf8' }).split('\n').forEach(function (line) {
      var equals = line.indexOf('=');
      if (line.charAt(0) !== '#' && equals > 0) values[line.slice(0, equals).trim()] = line.slice(equals + 1).trim();
    });
    var friends = [];
    for (var i = 1; ('friend.' + i) in values; ++i) {
      var fields = values['friend.' + i].split(',');
      friends.push({ name: fields[0], share: parseFloat(fields[1]), online: fields[2] === '1', lastPlayed: fields[3] });
    }
    samples = {
      worldBest: parseInt(values.worldBest, 10),
      firstFriendId: parseInt(values.firstFriendId, 10),
      friends: friends,
      firstGemPackType: parseInt(values.firstGemPackType, 10),
      gemPacks: values.gemPacks.split(','),
    };
    return samples;
  }

  function packName(type) {
    var packs = sampleData().gemPacks;
    var index = type - sampleData().firstGemPackType;
    return index >= 0 && index < packs.length ? packs[index] : 'purchase type ' + type;
  }

  // What can be read is read; a best that is there but no number keeps the file as it is (bests
  // then last until the page closes), as the desktop's board does.
  function readBoard() {
    var worldBest = sampleData().worldBest;
    var board = { personal: 0, allTime: worldBest, kept: false };
    var text = null;
    try {
      text = FS.readFile(BOARD, { encoding: 'utf8' });
    } catch (missing) {
      return board;
    }
    var values = {};
    text.split('\n').forEach(function (line) {
      var match = /^\s*(personalBest|allTimeBest)\s*=\s*(.*?)\s*$/.exec(line);
      if (!match) return;
      var value = /^-?\d{1,10}$/.test(match[2]) ? parseInt(match[2], 10) : NaN;
      if (Math.abs(value) <= 2147483647) {
        values[match[1]] = value;
      } else {
        board.kept = true;
        log('leaderboard ' + BOARD + ': ' + match[1] + ' holds "' + match[2] + '", not a number; the file is left as it is');
      }
    });
    if ('personalBest' in values) board.personal = Math.max(values.personalBest, 0);
    board.allTime = Math.max('allTimeBest' in values ? values.allTimeBest : worldBest, board.personal);
    return board;
  }

  function current() {
    if (!board) board = readBoard();
    return board;
  }

  // Written beside the old file and renamed over it, so a crash never leaves half a board.
  function saveBoard() {
    if (board.kept) return;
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

  // A picture the list names is only ever a plain file name inside the writable directory.
  function isPlainFileName(name) {
    return typeof name === 'string' && /^[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name);
  }

  // Written beside its place and renamed into it, so the panel never reads half a picture.
  function storePicture(name, bytes) {
    var path = '/data/' + name;
    FS.writeFile(path + '.tmp', bytes);
    FS.rename(path + '.tmp', path);
  }

  // The most of a picture the game reads (the texture cache's bound for pictures from outside the
  // pack): a longer answer is dropped as it arrives, never written.
  var MAX_PICTURE_BYTES = 2 * 1024 * 1024;

  function pictureBytes(name, answer) {
    if (!answer.ok) throw new Error(name + ': HTTP ' + answer.status);
    var reader = answer.body.getReader();
    var parts = [];
    var length = 0;
    function next() {
      return reader.read().then(function (chunk) {
        if (chunk.done) {
          var bytes = new Uint8Array(length);
          parts.reduce(function (at, part) { bytes.set(part, at); return at + part.length; }, 0);
          return bytes;
        }
        length += chunk.value.length;
        if (length > MAX_PICTURE_BYTES) {
          reader.cancel();
          throw new Error(name + ': more than ' + MAX_PICTURE_BYTES + ' bytes, not stored');
        }
        parts.push(chunk.value);
        return next();
      });
    }
    return next();
  }

  // The pictures of the games the more-games server lists, fetched from that server (the page's
  // own origin) into the writable directory once at start, long before a player opens the panel.
  // A picture that fails is logged and the others are still kept.
  function fetchMoreGamesPictures() {
    var server = location.origin;
    fetch(server + '/getvalue', { method: 'POST', body: 'os=android&',
                                  headers: { 'Content-Type': 'application/x-www-form-urlencoded' } })
      .then(function (answer) { return answer.ok ? answer.json() : []; })
      .then(function (games) {
        var names = (Array.isArray(games) ? games : []).map(function (game) { return game && game.image; })
          .filter(isPlainFileName);
        return Promise.all(names.map(function (name) {
          return fetch(server + '/pictures/' + encodeURIComponent(name))
            .then(function (answer) { return pictureBytes(name, answer); })
            .then(function (bytes) { storePicture(name, bytes); })
            .catch(function (error) { log('a more-games picture could not be fetched: ' + error); });
        }));
      })
      .then(function () { Module.tumblerooStorage.persist(); })
      .catch(function (error) { log('the more-games pictures could not be fetched: ' + error); });
  }

  function friendsJson() {
    var best = current();
    var data = sampleData();
    return JSON.stringify(data.friends.map(function (friend, i) {
      return {
        id: String(data.firstFriendId + i),
        name: friend.name,
        online: friend.online ? '1' : '0',
        highScore: String(Math.round(best.allTime * friend.share)),
        // The shares rise with the index, so the last friend ranks first.
        rank: String(data.friends.length - i),
        lastPlayedGame: friend.lastPlayed,
      };
    }));
  }

  return {
    init: function () {
      var best = current();
      log('browser mode: personal best ' + best.personal + ', all-time best ' + best.allTime);
      fetchMoreGamesPictures();
    },
    openURL: function (url) {
      log('link (not opened): ' + url);
      notice('A phone would open ' + quoted(url));
    },
    showLeaderboard: function () {
      var best = current();
      log('leaderboard: personal best ' + best.personal + ', all-time best ' + best.allTime);
      notice('Leaderboard: your best ' + best.personal + ", all players' best " + best.allTime);
    },
    showAchievements: function () {
      log('achievements: there are none in the browser');
      notice('Achievements: there are none in the browser');
    },
    getPersonalHighScore: function () { return current().personal; },
    getAllTimeHighScore: function () { return current().allTime; },
    getFriendsJson: friendsJson,
    reloadFriends: function () {},
    showAddFriend: function () {
      log('add friend: the sample friends are all there is');
      notice('Add friend: the browser has only its sample friends');
    },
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
      notice(login ? 'Logged in to Facebook (a browser stand-in account)' : 'Logged out of Facebook');
    },
    sendFacebookMassage: function (a, b, c, d, e) {
      log('Facebook post (not sent): ' + [a, b, c, d, e].join(' | '));
      notice('Facebook post, not sent from the browser: ' + quoted(a === '' ? b : a));
    },
    loginOutTwitter: function (login) {
      twitterLogin = login;
      log(login ? 'Twitter: logged in' : 'Twitter: logged out');
      notice(login ? 'Logged in to Twitter (a browser stand-in account)' : 'Logged out of Twitter');
    },
    sendTwitterMassage: function (text) {
      log('tweet (not sent): ' + text);
      notice('Tweet, not sent from the browser: ' + quoted(text));
    },
    isFacebookLogin: function () { return facebookLogin; },
    isTwitterLogin: function () { return twitterLogin; },
    // There is no banner in the browser; the game still shows and hides it as on a phone
    // (index.html?showAdArea marks its place).
    setAdViewHidden: function () {
      if (bannerAsked) return;
      bannerAsked = true;
      log('ad banner: none in the browser (the game shows and hides it as on a phone; not logged again)');
    },
    // What a phone's store would open; the game buys nothing and waits out its message.
    purchaseToType: function (type) {
      log('purchase of ' + packName(type) + ' asked for: nothing is bought');
      notice('A phone would open its store for ' + packName(type) + ' here: nothing is bought');
    },
    // The oldest notice for the game's window not yet taken, or null.
    takeNotice: function () { return notices.length ? notices.shift() : null; },
  };
})();
