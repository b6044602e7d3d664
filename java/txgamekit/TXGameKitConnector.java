package txgamekit;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Stand-in for the app's connector class: every static method the native library calls is
 * recorded with its arguments, answers with the values set beforehand, and throws when told to.
 * The controls at the end are for tests and the desktop host; the native library never calls them.
 */
public final class TXGameKitConnector {
    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> throwingMethods = new HashSet<>();
    private static int personalHighScore;
    private static int allTimeHighScore;
    private static String friendsJson;
    private static boolean facebookLogin;
    private static boolean twitterLogin;

    private TXGameKitConnector() {}

    // ---- what the native library calls ----

    public static void init() { record("init"); }

    public static void openURL(String url) { record("openURL", url); }

    public static void showLeaderboard() { record("showLeaderboard"); }

    public static void showAchievements() { record("showAchievements"); }

    public static int getPersonalHighScore() {
        record("getPersonalHighScore");
        return personalHighScore;
    }

    public static void reloadPersonalHighScore() { record("reloadPersonalHighScore"); }

    public static int getAllTimeHighScore() {
        record("getAllTimeHighScore");
        return allTimeHighScore;
    }

    public static void reloadAllTimeHighScore() { record("reloadAllTimeHighScore"); }

    public static String getFriendsJson() {
        record("getFriendsJson");
        return friendsJson;
    }

    public static void reloadFriends() { record("reloadFriends"); }

    public static void showAddFriend() { record("showAddFriend"); }

    public static void submitHighScore(int score) { record("submitHighScore", score); }

    public static void loginOutFacebook(boolean login) {
        record("loginOutFacebook", login);
        facebookLogin = login;
    }

    public static void sendFacebookMassage(String a, String b, String c, String d, String e) {
        record("sendFacebookMassage", a, b, c, d, e);
    }

    public static void loginOutTwitter(boolean login) {
        record("loginOutTwitter", login);
        twitterLogin = login;
    }

    public static void sendTwitterMassage(String text) { record("sendTwitterMassage", text); }

    public static boolean isFacebookLogin() {
        record("isFacebookLogin");
        return facebookLogin;
    }

    public static boolean isTwitterLogin() {
        record("isTwitterLogin");
        return twitterLogin;
    }

    public static void setAdViewHidden(boolean hidden) { record("setAdViewHidden", hidden); }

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
