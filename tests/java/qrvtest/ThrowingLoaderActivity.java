package qrvtest;

import org.cocos2dx.lib.Cocos2dxActivity;

/** An activity whose getClassLoader throws: its registration must fail cleanly. */
public class ThrowingLoaderActivity extends Cocos2dxActivity {
    @Override
    public ClassLoader getClassLoader() {
        throw new IllegalStateException("no class loader");
    }
}
