package app;

// Reached by nothing: the shrinker must drop it.
public class LeftoverScreen {
    public int width() {
        return 640;
    }
}
