package qrvproxy.check;

import java.io.File;
import java.io.IOException;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Checks an app's compiled classes against the library's contract, as
 * {@code qrvproxy-contract --check-list} writes it: every class the library
 * loads by name must be there, with each member at the exact JNI signature
 * and static-ness. Exits with 1 on any mismatch, 2 on wrong use.
 *
 * <pre>java -jar qrvproxy-check.jar CONTRACT.tsv CLASSPATH</pre>
 *
 * CLASSPATH is jars and class folders joined with the platform's path separator.
 */
public final class MediatorCheck {
    private MediatorCheck() {
    }

    /** One row of the check list. */
    static final class Row {
        final String id;
        final String className;
        final String member;
        final String signature;
        final String kind;
        final boolean tolerated;

        Row(String line) {
            String[] parts = line.split("\t", -1);
            if (parts.length != 6) {
                throw new IllegalArgumentException("not a check-list line: " + line);
            }
            id = parts[0];
            className = parts[1].replace('/', '.');
            member = parts[2];
            signature = parts[3];
            kind = parts[4];
            tolerated = parts[5].equals("tolerated");
        }
    }

    public static void main(String[] args) throws IOException {
        if (args.length != 2) {
            System.err.println("usage: java -jar qrvproxy-check.jar CONTRACT.tsv CLASSPATH");
            System.exit(2);
        }
        List<Row> rows = new ArrayList<>();
        for (String line : Files.readAllLines(Paths.get(args[0]), StandardCharsets.UTF_8)) {
            if (!line.isEmpty()) {
                rows.add(new Row(line));
            }
        }
        List<String> report = check(rows, classLoader(args[1]));
        for (String line : report) {
            System.out.println(line);
        }
        System.exit(report.stream().anyMatch(line -> !line.startsWith("ok") && !line.startsWith("note")) ? 1 : 0);
    }

    static ClassLoader classLoader(String classpath) throws MalformedURLException {
        List<URL> urls = new ArrayList<>();
        for (String entry : classpath.split(File.pathSeparator)) {
            if (!entry.isEmpty()) {
                urls.add(new File(entry).toURI().toURL());
            }
        }
        return new URLClassLoader(urls.toArray(new URL[0]), ClassLoader.getPlatformClassLoader());
    }

    /** The report: one line per problem, "note" lines for tolerated gaps, "ok" lines per conforming id. */
    static List<String> check(List<Row> rows, ClassLoader loader) {
        List<String> report = new ArrayList<>();
        Map<String, Boolean> idConforms = new LinkedHashMap<>();
        Map<String, Class<?>> classes = new LinkedHashMap<>();
        Map<String, String> unloadable = new LinkedHashMap<>();
        Set<String> reportedClasses = new HashSet<>();
        for (Row row : rows) {
            idConforms.putIfAbsent(row.id, true);
            if (!classes.containsKey(row.className) && !unloadable.containsKey(row.className)) {
                try {
                    classes.put(row.className, Class.forName(row.className, false, loader));
                } catch (ClassNotFoundException e) {
                    unloadable.put(row.className, "missing class");
                } catch (LinkageError e) {
                    unloadable.put(row.className, "class cannot be loaded (" + e + ")");
                }
            }
            if (unloadable.containsKey(row.className)) {
                // A class that is not there is one problem, whatever it should hold.
                if (reportedClasses.add(row.id + " " + row.className)) {
                    report.add(row.id + ": " + unloadable.get(row.className) + " " + row.className);
                    idConforms.put(row.id, false);
                }
                continue;
            }
            String problem = memberProblem(classes.get(row.className), row);
            if (problem == null) {
                continue;
            }
            if (row.tolerated) {
                report.add("note " + row.id + ": " + problem + " (the library checks for it and does without)");
                continue;
            }
            report.add(row.id + ": " + problem);
            idConforms.put(row.id, false);
        }
        for (Map.Entry<String, Boolean> id : idConforms.entrySet()) {
            if (id.getValue()) {
                report.add("ok " + id.getKey() + ": every class and member is there as the library calls it");
            }
        }
        return report;
    }

    /** What is wrong with the row's member, or null. */
    static String memberProblem(Class<?> type, Row row) {
        String name = type.getName() + "." + row.member;
        try {
            if (row.kind.equals("field")) {
                for (Field field : type.getDeclaredFields()) {
                    if (field.getName().equals(row.member)) {
                        String present = descriptor(field.getType());
                        if (!present.equals(row.signature)) {
                            return "field " + name + " has type " + present + ", the library sets " + row.signature;
                        }
                        return Modifier.isStatic(field.getModifiers())
                                ? "field " + name + " is static, the library sets it on an object" : null;
                    }
                }
                return "missing field " + name + " " + row.signature;
            }
            if (row.kind.equals("constructor")) {
                for (Constructor<?> constructor : type.getDeclaredConstructors()) {
                    if (descriptor(constructor.getParameterTypes(), void.class).equals(row.signature)) {
                        return null;
                    }
                }
                return "missing constructor " + type.getName() + row.signature;
            }
            List<String> present = new ArrayList<>();
            for (Method method : type.getDeclaredMethods()) {
                if (!method.getName().equals(row.member)) {
                    continue;
                }
                String signature = descriptor(method.getParameterTypes(), method.getReturnType());
                boolean isStatic = Modifier.isStatic(method.getModifiers());
                if (signature.equals(row.signature)) {
                    if (isStatic != row.kind.equals("static")) {
                        return "method " + name + row.signature + " must be " + (isStatic ? "an instance method"
                                : "static") + ", it is " + (isStatic ? "static" : "an instance method");
                    }
                    return null;
                }
                present.add(signature + (isStatic ? " (static)" : " (instance)"));
            }
            if (!present.isEmpty()) {
                return "method " + name + " has signature " + String.join(", ", present) + ", the library calls "
                        + row.signature + " (" + row.kind + ")";
            }
            return "missing method " + name + row.signature + " (" + row.kind + ")";
        } catch (LinkageError e) {
            return "class " + type.getName() + " cannot be inspected (" + e + ")";
        }
    }

    static String descriptor(Class<?>[] parameters, Class<?> result) {
        StringBuilder text = new StringBuilder("(");
        for (Class<?> parameter : parameters) {
            text.append(descriptor(parameter));
        }
        return text.append(')').append(descriptor(result)).toString();
    }

    static String descriptor(Class<?> type) {
        if (type.isArray()) {
            return "[" + descriptor(type.getComponentType());
        }
        if (type.isPrimitive()) {
            if (type == int.class) {
                return "I";
            } else if (type == float.class) {
                return "F";
            } else if (type == boolean.class) {
                return "Z";
            } else if (type == void.class) {
                return "V";
            } else if (type == long.class) {
                return "J";
            } else if (type == double.class) {
                return "D";
            } else if (type == byte.class) {
                return "B";
            } else if (type == char.class) {
                return "C";
            }
            return "S";
        }
        return "L" + type.getName().replace('.', '/') + ";";
    }
}
