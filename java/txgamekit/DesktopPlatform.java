package txgamekit;

import java.io.File;

/**
 * What the connector does on a desktop host (system property txgamekit.mode=desktop): a local
 * leaderboard in the host's writable directory (system property txgamekit.dataDir), sample
 * friends, log-in switches, and posts, tweets and links written to the log, never sent or opened.
 * What a phone would have opened is also queued as a notice for the host to show in its window.
 */
final class DesktopPlatform {
    private final DesktopLeaderboard leaderboard;
    private final DesktopNotices notices = new DesktopNotices();
    private boolean facebookLogin;
    private boolean twitterLogin;
    /** The banner's requests are logged once: the desktop shows none. */
    private boolean bannerAsked;

    private DesktopPlatform(DesktopLeaderboard leaderboard) { this.leaderboard = leaderboard; }

    /** The desktop platform when the system properties select it, else null. */
    static DesktopPlatform fromSystemProperties() {
        if (!"desktop".equals(System.getProperty("txgamekit.mode"))) return null;
        String dataDir = System.getProperty("txgamekit.dataDir");
        if (dataDir == null || dataDir.isEmpty()) {
            DesktopLog.line("no txgamekit.dataDir: the bests last only as long as this run");
            return new DesktopPlatform(DesktopLeaderboard.inDirectory(null));
        }
        return new DesktopPlatform(DesktopLeaderboard.inDirectory(new File(dataDir)));
    }

    void init() {
        DesktopLog.line("desktop mode: personal best " + leaderboard.personalBest() + ", all-time best "
                        + leaderboard.allTimeBest());
    }

    void openURL(String url) {
        DesktopLog.line("link (not opened): " + url);
        notices.add("A phone would open " + DesktopNotices.quoted(url));
    }

    void showLeaderboard() {
        DesktopLog.line("leaderboard: personal best " + leaderboard.personalBest() + ", all-time best "
                        + leaderboard.allTimeBest());
        notices.add("Leaderboard: your best " + leaderboard.personalBest() + ", all players' best "
                    + leaderboard.allTimeBest());
    }

    void showAchievements() {
        DesktopLog.line("achievements: there are none on the desktop");
        notices.add("Achievements: there are none on the desktop");
    }

    int getPersonalHighScore() { return leaderboard.personalBest(); }

    int getAllTimeHighScore() { return leaderboard.allTimeBest(); }

    String getFriendsJson() {
        return SampleFriends.json(leaderboard.allTimeBest());
    }

    void showAddFriend() {
        DesktopLog.line("add friend: the sample friends are all there is");
        notices.add("Add friend: the desktop has only its sample friends");
    }

    void submitHighScore(int score) {
        leaderboard.submit(score);
        DesktopLog.line("score " + score + " submitted, personal best " + leaderboard.personalBest());
    }

    void loginOutFacebook(boolean login) {
        facebookLogin = login;
        DesktopLog.line(login ? "Facebook: logged in" : "Facebook: logged out");
        notices.add(login ? "Logged in to Facebook (a desktop stand-in account)" : "Logged out of Facebook");
    }

    void sendFacebookMassage(String a, String b, String c, String d, String e) {
        DesktopLog.line("Facebook post (not sent): " + String.join(" | ", a, b, c, d, e));
        notices.add("Facebook post, not sent from the desktop: " + DesktopNotices.quoted(a.isEmpty() ? b : a));
    }

    void loginOutTwitter(boolean login) {
        twitterLogin = login;
        DesktopLog.line(login ? "Twitter: logged in" : "Twitter: logged out");
        notices.add(login ? "Logged in to Twitter (a desktop stand-in account)" : "Logged out of Twitter");
    }

    void sendTwitterMassage(String text) {
        DesktopLog.line("tweet (not sent): " + text);
        notices.add("Tweet, not sent from the desktop: " + DesktopNotices.quoted(text));
    }

    boolean isFacebookLogin() { return facebookLogin; }

    boolean isTwitterLogin() { return twitterLogin; }

    /**
     * There is no banner on the desktop; the game still shows and hides it as on a phone (the
     * host's --show-ad-area marks its place).
     */
    void setAdViewHidden(boolean hidden) {
        if (bannerAsked) return;
        bannerAsked = true;
        DesktopLog.line("ad banner: none on the desktop (the game shows and hides it as on a phone; not logged again)");
    }

    /** The oldest notice for the host's window not yet taken, or null. */
    String takeNotice() { return notices.take(); }
}
