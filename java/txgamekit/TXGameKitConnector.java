package txgamekit;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Stand-in for the app's connector class: every static method the native library calls is
 * recorded with its arguments, answers with the values set beforehand, and throws when told to.
 * The controls at the end are for tests and the desktop host; the native library never calls them.
 * In the desktop mode (system property txgamekit.mode=desktop) the calls go to a
 * {@link DesktopPlatform} instead, and nothing is recorded.
 */
public final class TXGameKitConnector {
    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> throwingMethods = new HashSet<>();
    private static int personalHighScore;
    private static int allTimeHighScore;
    private static String friendsJson;
    private static boolean facebookLogin;
    private static boolean twitterLogin;
    private static final DesktopPlatform desktop = DesktopPlatform.fromSystemProperties();

    private TXGameKitConnector() {}

    // ---- what the native library calls ----

    public static void init() {
        if (desktop != null) desktop.init(); else record("init");
    }

    public static void openURL(String url) {
        if (desktop != null) desktop.openURL(url); else record("openURL", url);
    }

    public static void showLeaderboard() {
        if (desktop != null) desktop.showLeaderboard(); else record("showLeaderboard");
    }

    public static void showAchievements() {
        if (desktop != null) desktop.showAchievements(); else record("showAchievements");
    }

    public static int getPersonalHighScore() {
        if (desktop != null) return desktop.getPersonalHighScore();
        record("getPersonalHighScore");
        return personalHighScore;
    }

    // The desktop board is always current: its reloads have nothing to do.
    public static void reloadPersonalHighScore() {
        if (desktop == null) record("reloadPersonalHighScore");
    }

    public static int getAllTimeHighScore() {
        if (desktop != null) return desktop.getAllTimeHighScore();
        record("getAllTimeHighScore");
        return allTimeHighScore;
    }

    public static void reloadAllTimeHighScore() {
        if (desktop == null) record("reloadAllTimeHighScore");
    }

    public static String getFriendsJson() {
        if (desktop != null) return desktop.getFriendsJson();
        record("getFriendsJson");
        return friendsJson;
    }

    public static void reloadFriends() {
        if (desktop == null) record("reloadFriends");
    }

    public static void showAddFriend() {
        if (desktop != null) desktop.showAddFriend(); else record("showAddFriend");
    }

    public static void submitHighScore(int score) {
        if (desktop != null) desktop.submitHighScore(score); else record("submitHighScore", score);
    }

    public static void loginOutFacebook(boolean login) {
        if (desktop != null) {
            desktop.loginOutFacebook(login);
            return;
        }
        record("loginOutFacebook", login);
        facebookLogin = login;
    }

    public static void sendFacebookMassage(String a, String b, String c, String d, String e) {
        if (desktop != null) {
            desktop.sendFacebookMassage(a, b, c, d, e);
        } else {
            record("sendFacebookMassage", a, b, c, d, e);
        }
    }

    public static void loginOutTwitter(boolean login) {
        if (desktop != null) {
            desktop.loginOutTwitter(login);
            return;
        }
        record("loginOutTwitter", login);
        twitterLogin = login;
    }

    public static void sendTwitterMassage(String text) {
        if (desktop != null) desktop.sendTwitterMassage(text); else record("sendTwitterMassage", text);
    }

    public static boolean isFacebookLogin() {
        if (desktop != null) return desktop.isFacebookLogin();
        record("isFacebookLogin");
        return facebookLogin;
    }

    public static boolean isTwitterLogin() {
        if (desktop != null) return desktop.isTwitterLogin();
        record("isTwitterLogin");
        return twitterLogin;
    }

    public static void setAdViewHidden(boolean hidden) {
        if (desktop != null) desktop.setAdViewHidden(hidden); else record("setAdViewHidden", hidden);
    }

    // ---- controls ----

    /** Forgets the calls and the answers and stops all throwing. */
    public static void reset() {
        calls.clear();
        throwingMethods.clear();
        personalHighScore = 0;
        allTimeHighScore = 0;
        friendsJson = null;
        facebookLogin = false;
        twitterLogin = false;
    }

    /** The calls so far, oldest first, each like "submitHighScore(1200)". */
    public static String[] getCalls() { return calls.toArray(new String[0]); }

    public static void setPersonalHighScore(int score) { personalHighScore = score; }

    public static void setAllTimeHighScore(int score) { allTimeHighScore = score; }

    /** The text getFriendsJson answers; null means there is no list. */
    public static void setFriendsJson(String json) { friendsJson = json; }

    public static void setFacebookLogin(boolean login) { facebookLogin = login; }

    public static void setTwitterLogin(boolean login) { twitterLogin = login; }

    /**
     * In the desktop mode, the oldest notice of what a phone would have opened (for the host's
     * window), or null; always null otherwise.
     */
    public static String takeDesktopNotice() { return desktop != null ? desktop.takeNotice() : null; }

    /** Makes the named method throw an IllegalStateException after recording its call. */
    public static void throwFrom(String method) { throwingMethods.add(method); }

    private static void record(String method, Object... args) {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) call.append(", ");
            call.append(args[i]);
        }
        calls.add(call.append(')').toString());
        if (throwingMethods.contains(method)) {
            throw new IllegalStateException(method + " was told to throw");
        }
    }
}
