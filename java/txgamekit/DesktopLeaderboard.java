package txgamekit;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Properties;

/**
 * The desktop mode's leaderboard: the player's best and the best of all players, both in points,
 * raised by submitted scores and kept in a small properties file.
 */
final class DesktopLeaderboard {
    static final String FILE_NAME = "txgamekit-leaderboard.properties";
    /** The other players' best until someone beats it, so the race bar has an end from the start. */
    private static final int WORLD_BEST = SampleData.get().worldBest;

    private static final String PERSONAL_KEY = "personalBest";
    private static final String ALL_TIME_KEY = "allTimeBest";

    private final File file;
    private boolean kept;
    private int personalBest;
    private int allTimeBest = WORLD_BEST;

    /** The board kept in the given directory; null keeps it in memory only. */
    static DesktopLeaderboard inDirectory(File directory) {
        return new DesktopLeaderboard(directory == null ? null : new File(directory, FILE_NAME));
    }

    private DesktopLeaderboard(File file) {
        this.file = file;
        if (file != null && file.exists()) load();
    }

    int personalBest() { return personalBest; }

    int allTimeBest() { return allTimeBest; }

    void submit(int score) {
        // The all-time best is never below the personal one, so a score that beats neither changes nothing.
        if (score <= personalBest) return;
        personalBest = score;
        allTimeBest = Math.max(allTimeBest, score);
        save();
    }

    private void load() {
        Path path = file.toPath();
        // Checked before opening: opening a named pipe for reading waits for a writer, for ever.
        if (!Files.isRegularFile(path)) {
            keep("not a plain file");
            return;
        }
        Properties stored = new Properties();
        try (InputStream in = Files.newInputStream(path)) {
            stored.load(in);
        } catch (IOException | IllegalArgumentException e) {
            keep(String.valueOf(e.getMessage()));
            return;
        }
        Integer personal = number(stored, PERSONAL_KEY, 0);
        Integer allTime = number(stored, ALL_TIME_KEY, WORLD_BEST);
        if (personal != null) personalBest = Math.max(personal, 0);
        allTimeBest = Math.max(allTime != null ? allTime : WORLD_BEST, personalBest);
    }

    /** The stored number (blanks around it aside), the default when absent, null when it is no number. */
    private Integer number(Properties stored, String key, int absent) {
        String text = stored.getProperty(key);
        if (text == null) return absent;
        try {
            return Integer.parseInt(text.strip());
        } catch (NumberFormatException e) {
            keep(key + " holds \"" + text + "\", not a number");
            return null;
        }
    }

    /** What cannot be read is the player's all the same: the file is never replaced this run. */
    private void keep(String why) {
        kept = true;
        DesktopLog.line("leaderboard " + file + " cannot be read whole (" + why
                        + "); it is left as it is and new bests last until the app ends");
    }

    private void save() {
        if (file == null || kept) return;
        Properties stored = new Properties();
        stored.setProperty(PERSONAL_KEY, String.valueOf(personalBest));
        stored.setProperty(ALL_TIME_KEY, String.valueOf(allTimeBest));
        // Written beside the old file and renamed over it, so a crash never leaves half a board.
        File written = new File(file.getPath() + ".tmp");
        try {
            try (OutputStream out = new FileOutputStream(written)) {
                stored.store(out, "Tumbleroo desktop leaderboard (points)");
            }
            Files.move(written.toPath(), file.toPath(), StandardCopyOption.REPLACE_EXISTING,
                       StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            DesktopLog.line("cannot store the leaderboard in " + file + ": " + e.getMessage());
        }
    }
}
