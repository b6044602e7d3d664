package txgamekit;

/** The desktop mode's log: one line per event on standard output, where the host's console shows it. */
final class DesktopLog {
    private DesktopLog() {}

    static void line(String text) { System.out.println("txgamekit: " + text); }
}
