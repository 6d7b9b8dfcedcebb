package app;

// The app's own entry, kept by the app's rule as Android keeps an activity.
public class GameActivity {
    public String title() {
        return "game";
    }
}
