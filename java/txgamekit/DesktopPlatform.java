package txgamekit;

import java.io.File;

/**
 * What the connector does on a desktop host (system property txgamekit.mode=desktop): a local
 * leaderboard in the host's writable directory (system property txgamekit.dataDir), sample
 * friends, log-in switches, and posts, tweets and links written to the log, never sent or opened.
 */
final class DesktopPlatform {
    private final DesktopLeaderboard leaderboard;
    private boolean facebookLogin;
    private boolean twitterLogin;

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

    void openURL(String url) { DesktopLog.line("link (not opened): " + url); }

    void showLeaderboard() {
        DesktopLog.line("leaderboard: personal best " + leaderboard.personalBest() + ", all-time best "
                        + leaderboard.allTimeBest());
    }

    void showAchievements() { DesktopLog.line("achievements: there are none on the desktop"); }

    int getPersonalHighScore() { return leaderboard.personalBest(); }

    int getAllTimeHighScore() { return leaderboard.allTimeBest(); }

    String getFriendsJson() {
        return SampleFriends.json(leaderboard.allTimeBest());
    }

    void showAddFriend() { DesktopLog.line("add friend: the sample friends are all there is"); }

    void submitHighScore(int score) {
        leaderboard.submit(score);
        DesktopLog.line("score " + score + " submitted, personal best " + leaderboard.personalBest());
    }

    void loginOutFacebook(boolean login) {
        facebookLogin = login;
        DesktopLog.line(login ? "Facebook: logged in" : "Facebook: logged out");
    }

    void sendFacebookMassage(String a, String b, String c, String d, String e) {
        DesktopLog.line("Facebook post (not sent): " + String.join(" | ", a, b, c, d, e));
    }

    void loginOutTwitter(boolean login) {
        twitterLogin = login;
        DesktopLog.line(login ? "Twitter: logged in" : "Twitter: logged out");
    }

    void sendTwitterMassage(String text) { DesktopLog.line("tweet (not sent): " + text); }

    boolean isFacebookLogin() { return facebookLogin; }

    boolean isTwitterLogin() { return twitterLogin; }

    void setAdViewHidden(boolean hidden) { DesktopLog.line(hidden ? "ad banner hidden" : "ad banner shown"); }

    /** As a store's test purchase: granted at once, nothing charged. */
    void purchaseToType(int type) {
        DesktopLog.line("test purchase of " + GemPacks.name(type) + " granted, nothing charged");
    }

    /** Test purchases are answered at once, so none is ever left waiting. */
    boolean isPurchaseFinished() { return true; }
}
